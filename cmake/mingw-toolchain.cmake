# The MinGW-w64 cross build, shared by cmake/mingw-i686.cmake and
# cmake/mingw-x86_64.cmake, which set KVARZEL_MINGW_TRIPLET,
# CMAKE_SYSTEM_PROCESSOR and KVARZEL_DEFAULT_EMULATOR first.
#
# The -posix compilers use the POSIX thread model: with the plain names
# (win32 model) GCC 12 has no std::thread or std::mutex. Executables link
# libgcc, libstdc++ and winpthread statically, so they import only Windows'
# own DLLs. WIN32 executables (wWinMain) take the wide entry point.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${KVARZEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVARZEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KVARZEL_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${KVARZEL_MINGW_TRIPLET}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${KVARZEL_MINGW_TRIPLET}-ranlib CACHE FILEPATH "Archive indexer")

# Libraries we cross-build ourselves (libjpeg-turbo) live in this prefix.
set(KVARZEL_WINDOWS_DEPS "" CACHE PATH "Prefix of the libraries cross-built for Windows")

# Search only the cross prefix and our own; host programs (nasm, windres)
# are still found on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KVARZEL_MINGW_TRIPLET})
if(KVARZEL_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${KVARZEL_WINDOWS_DEPS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# -municode selects wWinMain as the entry of WIN32 executables. It cannot go
# into the general linker flags: CMake's own test programs have main().
# The platform files set the WIN32 flags and the library suffixes after this
# file is read, so those settings come from a rules file read after them.
set(CMAKE_USER_MAKE_RULES_OVERRIDE_C "${CMAKE_CURRENT_LIST_DIR}/mingw-rules.cmake")
set(CMAKE_USER_MAKE_RULES_OVERRIDE_CXX "${CMAKE_CURRENT_LIST_DIR}/mingw-rules.cmake")

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KVARZEL_DEFAULT_EMULATOR} CACHE STRING "Runs Windows executables for tests")
endif()

# try_compile projects read the toolchain again: hand them our prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KVARZEL_WINDOWS_DEPS)
