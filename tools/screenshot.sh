#!/bin/sh
# Takes the README's screenshots: the dictionary under a virtual X display with
# a window manager, showing the section of the key "А", saved to
# docs/screenshot.png, or at another scale factor to docs/screenshot-SCALEx.png;
# with "find", the find window beside it after "глюк" was found, saved to
# docs/find-window.png (docs/find-window-SCALEx.png at another scale).
# Needs a build (tools/run-dictionary.sh or cmake --build build).
# Usage: tools/screenshot.sh [BUILD_DIR] [SCALE] [find]   (defaults: build, 1)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build}" && pwd)
scale=${2:-1}
mode=${3:-}
case "$mode" in
    "") name=screenshot width=640 ;;
    find) name=find-window width=950 ;;
    *) echo "usage: $0 [BUILD_DIR] [SCALE] [find]" >&2; exit 2 ;;
esac
if [ "$scale" = 1 ]; then output="$root/docs/$name.png"; else output="$root/docs/$name-${scale}x.png"; fi
mkdir -p "$root/docs"
# Screen sizes and pointer positions in device pixels: logical ones times the scale.
device() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $(device $width)x$(device 560)x24" sh -eu -c '
    openbox >/dev/null 2>&1 &
    manager=$!
    # The window manager first, so that it frames the window from the start.
    until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done
    cd "$1/dictionary"
    "$1/slang-dictionary" &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "Kvarzel Slang Dictionary")
    sleep 1
    if [ "$7" = find ]; then
        # The main window to the right, the find window to its left, their
        # title bars on the screen; the word typed in the Russian layout,
        # Enter shows its first match.
        xdotool windowmove --sync "$window" "$8" "$9"
        xdotool key --clearmodifiers ctrl+f
        finder=$(xdotool search --sync --onlyvisible --name "^Поиск$")
        xdotool windowmove --sync "$finder" 0 "$9"
        setxkbmap ru
        xdotool type --delay 50 "глюк"
        setxkbmap us
        sleep 1
        xdotool key Return
    else
        # Client coordinates of the key "А" are 156,104 (33 x 33).
        xdotool mousemove --window "$window" "$3" "$4" click 1
        xdotool mousemove --window "$window" "$5" "$6"
    fi
    sleep 1
    import -window root "$2"
    kill "$program" "$manager"
' sh "$build" "$output" "$(device 172)" "$(device 120)" "$(device 300)" "$(device 30)" "$mode" "$(device 340)" "$(device 24)"
echo "Saved $output"
