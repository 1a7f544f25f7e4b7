#!/bin/sh
# Builds one architecture's Windows tree with warnings as errors
# (tools/build-windows.sh) and runs its tests: i686 in build-windows/ under
# 32-bit Wine, x86_64 in build-windows-x86_64/ under 64-bit Wine. Wine runs on
# a virtual display of its own with a window manager, in a scratch prefix made
# once for the run; all are ended when the tests are done. Run as root on a
# fresh machine: it installs what is missing first.
#
#   tools/test-windows.sh i686|x86_64 [--no-wine]
#
# With --no-wine only the tests that need no Wine run (the program's kind and
# imports), as where the kernel runs no 32-bit programs: 32-bit Wine is one.
set -eu
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 i686|x86_64 [--no-wine]" >&2
    exit 2
}

# The architecture picks the toolchain and the packages (tools/build-windows.sh
# and tools/build-windows-deps.sh), the tree and the prefix's kind; nothing
# else differs between the two runs.
case "${1:-}" in
    i686) folder=build-windows WINEARCH=win32 ;;
    x86_64) folder=build-windows-x86_64 WINEARCH=win64 ;;
    *) usage ;;
esac
case "${2:-}" in
    "") wine=yes ;;
    --no-wine) wine="" ;;
    *) usage ;;
esac
[ $# -le 2 ] || usage

tools/build-windows.sh "$1"
if [ -z "$wine" ]; then
    exec ctest --test-dir "$folder" -L host --output-on-failure
fi

export WINEARCH
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# xvfb-run ends its server, run-with-openbox.sh its window manager and
# wine-prefix.sh its prefix's processes, each by their own process ids, when
# the tests end or are interrupted. The screen holds the main window at
# 192 DPI, in full colour for the end-to-end tests' screenshots.
xvfb-run -a -s "-screen 0 1280x1024x24" tools/run-with-openbox.sh tools/wine-prefix.sh run "$scratch/prefix" \
    ctest --test-dir "$folder" --output-on-failure
