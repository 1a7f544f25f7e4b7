# Read after CMake's platform files in a build with cmake/mingw-toolchain.cmake.
# WIN32 executables start at wWinMain; console ones keep main.
set(CMAKE_C_CREATE_WIN32_EXE "-mwindows -municode")
set(CMAKE_CXX_CREATE_WIN32_EXE "-mwindows -municode")
# Only static archives: a found import library (.dll.a) would tie the
# program to a DLL.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
