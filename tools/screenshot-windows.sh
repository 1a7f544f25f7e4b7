#!/bin/sh
# Takes the README's screenshot of the Windows build: the dictionary under
# Wine on a virtual X display with a window manager, showing the section of
# the key "А", saved to docs/screenshot-windows.png. Runs the 64-bit build
# (tools/build-windows.sh makes it) under 64-bit Wine, in a scratch prefix.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
work=$(mktemp -d)
trap 'tools/wine-prefix.sh down "$work/prefix" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cp -r build-windows-x86_64/dictionary "$work/dictionary"

xvfb-run -a -s "-screen 0 640x560x24" sh -eu -c '
    openbox >/dev/null 2>&1 &
    manager=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done
    eval "$(WINEARCH=win64 tools/wine-prefix.sh up "$2/prefix")"
    cd "$2/dictionary"
    "$WINELOADER" "$1/build-windows-x86_64/slang-dictionary.exe" >/dev/null 2>&1 &
    program=$!
    # The main window by its caption: the window of the application itself,
    # titled with the application title, carries the taskbar entry unseen.
    window=$(xdotool search --sync --onlyvisible --name "^Kvarzel Slang Dictionary aka")
    sleep 1
    # Client coordinates of the key "А" are 156,104 (33 x 33).
    xdotool mousemove --window "$window" 172 120 click 1
    xdotool mousemove --window "$window" 300 30
    sleep 1
    import -window root "$1/docs/screenshot-windows.png"
    xdotool key --window "$window" alt+F4
    sleep 1
    about=$(xdotool search --name "О программе" | head -1)
    xdotool mousemove --window "$about" 472 184 click 1
    wait "$program"
    kill "$manager"
' sh "$root" "$work"
echo "Saved $root/docs/screenshot-windows.png"
