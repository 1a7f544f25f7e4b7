#!/bin/sh
# Start-up figures of the Windows program under Wine beside an empty Win32
# window of the same size built the same way (bench/windows/minimal-window):
# milliseconds from launch to the first painted frame, and the processor time
# used until then (the programs end at their first frame), and the same
# empty window with one line of text, for what drawing any text costs under
# Wine; then the stripped
# size of both executables. One Xvfb server and one scratch Wine prefix; the
# programs launched in turn, one untimed launch of each first; medians. The
# goals: at most 1.25 times the empty window, and at most 1.5 MiB stripped.
# Usage: bench/startup-windows.sh [WINDOWS_BUILD_DIR [LAUNCHES]]
#        (defaults: build-windows-x86_64, 20; the Linux build's
#        first-frame-timer in build/ does the timing)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
windows=$(cd "${1:-build-windows-x86_64}" && pwd)
launches=${2:-20}
timer="$root/build/first-frame-timer"
work=$(mktemp -d)
xvfb=
prefix_up=
finish() {
    [ -z "$prefix_up" ] || tools/wine-prefix.sh down "$work/prefix" >/dev/null 2>&1 || true
    [ -z "$xvfb" ] || kill "$xvfb"
    rm -rf "$work"
}
trap finish EXIT

case "$(x86_64-w64-mingw32-objdump -f "$windows/slang-dictionary.exe" | sed -n 's/.*file format //p')" in
    pei-i386) WINEARCH=win32; strip=i686-w64-mingw32-strip ;;
    *) WINEARCH=win64; strip=x86_64-w64-mingw32-strip ;;
esac
export WINEARCH

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
eval "$(tools/wine-prefix.sh up "$work/prefix")"
prefix_up=1
xdotool mousemove 0 0

cd "$windows/dictionary"
"$timer" "$WINELOADER" "$windows/minimal-window.exe" text >/dev/null
"$timer" "$WINELOADER" "$windows/slang-dictionary.exe" >/dev/null
i=0
while [ "$i" -lt "$launches" ]; do
    "$timer" "$WINELOADER" "$windows/minimal-window.exe" >>"$work/minimal"
    "$timer" "$WINELOADER" "$windows/minimal-window.exe" text >>"$work/text"
    "$timer" "$WINELOADER" "$windows/slang-dictionary.exe" >>"$work/dictionary"
    i=$((i + 1))
done

. "$root/bench/startup-figures.sh"
heading "Start-up under Wine ($WINEARCH)"
report "launch to first frame, ms" 1 1.25
report "processor time, ms" 3

# stripped EXECUTABLE: its size in bytes once stripped
stripped() {
    "$strip" -o "$work/stripped.exe" "$1"
    wc -c <"$work/stripped.exe"
}
echo "Stripped size, bytes (goal: the dictionary at most 1.5 MiB, 1572864)"
echo "  minimal-window.exe    $(stripped "$windows/minimal-window.exe")"
echo "  slang-dictionary.exe  $(stripped "$windows/slang-dictionary.exe")"
