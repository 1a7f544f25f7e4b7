# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (x86_64): the
# program for 64-bit Windows, and the build that runs the Windows tests under
# 64-bit Wine where the kernel cannot run 32-bit programs, which 32-bit Wine
# needs.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KVARZEL_MINGW_TRIPLET x86_64-w64-mingw32)
# Debian installs the 64-bit loader without a command of its own on PATH.
set(KVARZEL_DEFAULT_EMULATOR /usr/lib/wine/wine64)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake")
