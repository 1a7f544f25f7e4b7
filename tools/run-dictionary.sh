#!/bin/sh
# Builds the dictionary and starts it in the folder of the bundled section files.
# With --windows, builds the Windows program instead (tools/build-windows.sh)
# and runs it under Wine: the 32-bit build under 32-bit Wine where this
# kernel runs 32-bit programs, else the 64-bit build under 64-bit Wine, in a
# scratch prefix made for the run and removed after it.
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
    "") windows="" ;;
    --windows) windows=yes ;;
    *) echo "usage: $0 [--windows]" >&2; exit 2 ;;
esac
if [ -z "$windows" ]; then
    tools/install-dependencies.sh
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j"$(nproc)"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No graphical display is available here; to run the dictionary on a virtual one, use: xvfb-run -a $0 $*" >&2
    exit 1
fi
if [ -z "$windows" ]; then
    cd build/dictionary
    exec ../slang-dictionary
fi

# 32-bit Wine is itself a 32-bit Linux program: whether this kernel runs one
# is learnt by starting it (once the Windows packages are installed).
tools/build-windows.sh x86_64
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    tools/build-windows.sh i686
    folder=build-windows WINEARCH=win32 loader=/usr/lib/wine/wine
else
    echo "This kernel cannot run 32-bit programs, so 32-bit Wine cannot start: running the 64-bit build" >&2
    folder=build-windows-x86_64 WINEARCH=win64 loader=/usr/lib/wine/wine64
fi
export WINEARCH
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$folder/dictionary"
"$OLDPWD/tools/wine-prefix.sh" run "$scratch/prefix" "$loader" ../slang-dictionary.exe
