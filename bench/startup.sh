#!/bin/sh
# Start-up figures of the dictionary beside a minimal Qt program that shows one
# empty window of the same size: milliseconds from launch to the first painted
# frame, peak resident memory, and the processor time used until then (the
# programs end at their first frame). The same minimal window with one line of
# text is measured too, for what drawing any text costs. All run on one Xvfb
# server, launched in turn; the figures are medians, the goal a ratio (to the
# empty window) of at most 1.25.
# Usage: bench/startup.sh [BUILD_DIR [LAUNCHES]]   (defaults: build, 20)
set -eu
bench=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
launches=${2:-20}
timer="$build/first-frame-timer"
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb"; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
# The pointer rests in the screen's corner, away from the windows: a pointer
# that starts over the text box would add loading the text cursor's theme.
xdotool mousemove 0 0

# The dictionary starts in the folder of its section files, as it is installed.
cd "$build/dictionary"
# One untimed launch of each first, so that both start with warm file caches.
"$timer" "$build/minimal-window" text >/dev/null
"$timer" "$build/slang-dictionary" >/dev/null
i=0
while [ "$i" -lt "$launches" ]; do
    "$timer" "$build/minimal-window" >>"$work/minimal"
    "$timer" "$build/minimal-window" text >>"$work/text"
    "$timer" "$build/slang-dictionary" >>"$work/dictionary"
    i=$((i + 1))
done

. "$bench/startup-figures.sh"
heading "Start-up"
report "launch to first frame, ms" 1 1.25
report "peak resident memory, KiB" 2 1.25
report "processor time, ms" 3
