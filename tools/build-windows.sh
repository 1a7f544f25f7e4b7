#!/bin/sh
# Builds the dictionary for Windows: installs what the Windows build needs
# (tools/build-windows-deps.sh), cross-builds the program and its tests with
# MinGW-w64 for 32-bit Windows into build-windows/ (slang-dictionary.exe, and
# the section files in build-windows/dictionary/, as the Linux build lays
# them out), and the same sources for 64-bit Windows into
# build-windows-x86_64/, the build that runs under 64-bit Wine where the
# kernel runs no 32-bit programs. Each build folder then gets what a Windows
# user downloads: a portable zip and an installer
# (cmake/WindowsPackaging.cmake). Run again, it rebuilds only what changed.
# Run as root on a new machine.
#
#   tools/build-windows.sh [i686|x86_64]
#
# With an architecture, only that one is built.
set -eu
cd "$(dirname "$0")/.."
jobs="$(nproc)"
case "${1:-}" in
    "") architectures="i686 x86_64" ;;
    i686 | x86_64) architectures="$1" ;;
    *) echo "usage: $0 [i686|x86_64]" >&2; exit 2 ;;
esac

# The section files are made by the converter, a program of the Linux build.
tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs" --target dictionary

for arch in $architectures; do
    folder=build-windows
    [ "$arch" = i686 ] || folder="build-windows-$arch"
    tools/build-windows-deps.sh "$folder" "$arch"
    cmake -S . -B "$folder" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DKVARZEL_WERROR=ON -DKVARZEL_WINDOWS_DEPS="$(pwd)/$folder/deps" >/dev/null
    cmake --build "$folder" -j"$jobs"
    mkdir -p "$folder/dictionary"
    cp -u build/dictionary/*.Z "$folder/dictionary/"
    # The packages take the section files, so they come last.
    cmake --build "$folder" -j"$jobs" --target windows-zip windows-installer
    echo "Built $folder/slang-dictionary.exe, and beside it the zip and the installer:"
    ls "$folder"/kvarzel-slang-dictionary-*
done
