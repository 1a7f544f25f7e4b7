#!/bin/sh
# Reads the running Windows build as a screen reader would, through Active
# Accessibility, from another process: the main window's tree, hit tests, the
# events of a pointer move and of clicks, and the About box's tree. Runs the
# 64-bit build under 64-bit Wine on a virtual X display with a window
# manager, in a scratch prefix, and prints what the client saw.
#
#   tests/windows-accessibility/check-accessibility.sh PROGRAM CLIENT SECTIONS
#
# PROGRAM is slang-dictionary.exe, CLIENT accessible-tree.exe (both of the
# x86_64 build), SECTIONS the folder of the section files.
set -eu
[ $# -eq 3 ] || { echo "usage: $0 PROGRAM CLIENT SECTIONS" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
program=$(realpath "$1")
client=$(realpath "$2")
cp -r "$3" "$work/dictionary"
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 640x560x24" sh -eu -c '
    root=$1 work=$2 program=$3 client=$4
    openbox >/dev/null 2>&1 &
    manager=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done
    eval "$(WINEARCH=win64 "$root/tools/wine-prefix.sh" up "$work/prefix")"
    trap "\"$root/tools/wine-prefix.sh\" down \"$work/prefix\"; kill $manager" EXIT
    export LANG=C.UTF-8
    main="Kvarzel Slang Dictionary aka проект Зенобар v1.0"
    about="Проект Зенобар - О программе..."
    read_tree() { "$WINELOADER" "$client" "$@" </dev/null 2>/dev/null; }
    # Starts waiting for the next event in the background; done_waiting
    # collects what it printed.
    await_event() {
        read_tree "$main" --wait-event 10 >"$work/event" &
        waiter=$!
        tries=0
        until grep -q waiting "$work/event" || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    }
    done_waiting() { wait "$waiter" || true; sed -n "2p" "$work/event"; }

    cd "$work/dictionary"
    "$WINELOADER" "$program" </dev/null >/dev/null 2>&1 &
    running=$!
    # The application window has the title without the version; the form is
    # found by its whole title.
    window=$(xdotool search --sync --onlyvisible --name "$main" | head -1)
    sleep 1

    echo "== main window"
    read_tree "$main" >"$work/tree" || true
    cat "$work/tree"
    echo "== hit tests: the key, the title, the status line"
    for point in 172,120 100,30 20,432; do read_tree "$main" --hit "$point" || true; done
    echo "== pointer over the title"
    await_event
    xdotool mousemove --window "$window" 100 30
    done_waiting
    echo "== the title clicked: the text box enlarged"
    xdotool click 1
    sleep 1
    read_tree "$main" | grep -E "status bar|alert|text\(" || true
    echo "== the title clicked again"
    await_event
    xdotool click 1
    done_waiting
    echo "== the key clicked"
    await_event
    xdotool mousemove --window "$window" 172 120 click 1
    done_waiting
    echo "== About box"
    xdotool key --window "$window" alt+F4
    read_tree "$about" || true
    box=$(xdotool search --sync --onlyvisible --name "О программе" | head -1)
    xdotool mousemove --window "$box" 472 184 click 1
    status=0
    wait "$running" || status=$?
    echo "== program ended with status $status"
' sh "$root" "$work" "$program" "$client" </dev/null 2>&1 | tee "$work/seen"

passed=0
failed=0
expect() {
    if grep -qF -- "$2" "$work/seen"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "MISSING ($1): $2"
    fi
}
expect "status line" '#2 status bar(0x17) name="Сделано в России" value="С д е л а н о   в   Р о с с и и" state=0x0 at 16,430 561x20'
expect "warning covered" '#3 alert(0x8) name="Внимание!" value="Внимание!" state=0x10000 [offscreen]'
expect "key by its text" 'push button(0x2b) name="А"'
expect "text box by its name" 'text(0x2a) name="Текст словаря"'
expect "hit on the status line" 'hit #2 status bar(0x17)'
expect "status line renamed" 'event namechange object=-4 child=2 window=target: #2 status bar(0x17) name="Свернуть / Развернуть"'
expect "status line covered" '#2 status bar(0x17) name="Свернуть / Развернуть" value="С в е р н у т ь  /  Р а з в е р н у т ь" state=0x10000 [offscreen]'
expect "status line shown again" 'event show object=-4 child=2 window=target: #2 status bar(0x17)'
expect "form renamed" 'event namechange object=0 child=0 window=target'
expect "About box" 'dialog(0x12) name="Проект Зенобар - О программе..."'
expect "logo" '#1 graphic(0x28) name="Kvarzel" state=0x0 at 48,48 480x175'
expect "program ended" 'program ended with status 0'
echo "accessibility: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
