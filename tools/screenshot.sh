#!/bin/sh
# Takes the README's screenshot: the dictionary under a virtual X display with
# a window manager, showing the section of the key "А", saved to
# docs/screenshot.png. Needs a build (tools/run-dictionary.sh or cmake --build build).
# Usage: tools/screenshot.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build}" && pwd)
output="$root/docs/screenshot.png"
mkdir -p "$root/docs"

xvfb-run -a -s "-screen 0 640x560x24" sh -eu -c '
    openbox >/dev/null 2>&1 &
    manager=$!
    # The window manager first, so that it frames the window from the start.
    until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done
    cd "$1/dictionary"
    "$1/slang-dictionary" &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "Kvarzel Slang Dictionary")
    sleep 1
    # Client coordinates of the key "А" are 156,104 (33 x 33).
    xdotool mousemove --window "$window" 172 120 click 1
    xdotool mousemove --window "$window" 300 30
    sleep 1
    import -window root "$2"
    kill "$program" "$manager"
' sh "$build" "$output"
echo "Saved $output"
