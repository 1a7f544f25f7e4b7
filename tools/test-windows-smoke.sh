#!/bin/sh
# Builds the Windows toolchain's smoke test (tests/windows-smoke) for 32-bit
# Windows and runs it under Wine, in a scratch prefix on a virtual display of
# its own, then prints decode figures with libjpeg-turbo's SIMD code on and
# off. Run as root on a fresh machine: it installs what is missing first.
#
# 32-bit Wine needs a kernel that runs 32-bit programs. Where it does not
# (IA-32 emulation off), the 32-bit build is still built and its programs
# checked, and the same tests run on the x86_64 build under 64-bit Wine.
#
#   tools/test-windows-smoke.sh
set -eu
cd "$(dirname "$0")/.."
root="$(pwd)"

# Builds the libraries and the smoke project for ARCH in BUILD_DIR.
build() {
    tools/build-windows-deps.sh "$1" "$2"
    cmake -S tests/windows-smoke -B "$1/smoke" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$2.cmake" \
        -DKVARZEL_WINDOWS_DEPS="$root/$1/deps" >/dev/null
    cmake --build "$1/smoke" -j2
}

scratch="$(mktemp -d)"
xvfb_pid=""
prefix_up=""
finish() {
    if [ -n "$prefix_up" ]; then
        tools/wine-prefix.sh down "$scratch/prefix" || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT TERM

build build-windows i686
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    dir=build-windows
    WINEARCH=win32
else
    ctest --test-dir build-windows/smoke -L host --output-on-failure
    echo "This kernel cannot run 32-bit programs, so 32-bit Wine cannot start here;"
    echo "running the same tests on the x86_64 build under 64-bit Wine."
    build build-windows-x86_64 x86_64
    dir=build-windows-x86_64
    WINEARCH=win64
fi
export WINEARCH

# Xvfb writes its display number to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

prefix_up=yes
eval "$(tools/wine-prefix.sh up "$scratch/prefix")"

started="$(date +%s.%N)"
ctest --test-dir "$dir/smoke" --output-on-failure
finished="$(date +%s.%N)"
awk -v a="$started" -v b="$finished" -v d="$dir" 'BEGIN { printf "ctest of %s/smoke under Wine: %.1f s\n", d, b - a }'

emulator="$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$dir/smoke/CMakeCache.txt")"
"$emulator" "$dir/smoke/decode-benchmark.exe" "$dir/smoke/benchmark.jpg" </dev/null
JSIMD_FORCENONE=1 "$emulator" "$dir/smoke/decode-benchmark.exe" "$dir/smoke/benchmark.jpg" </dev/null
