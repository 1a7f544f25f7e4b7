# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (i686), the
# program's Windows build.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
#         -DKVARZEL_WINDOWS_DEPS=$PWD/build-windows/deps
#
# Tests run under Wine (`wine`, 32-bit); set CMAKE_CROSSCOMPILING_EMULATOR
# to run them otherwise.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KVARZEL_MINGW_TRIPLET i686-w64-mingw32)
set(KVARZEL_DEFAULT_EMULATOR wine)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake")
