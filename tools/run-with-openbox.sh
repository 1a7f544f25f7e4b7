#!/bin/sh
# Runs COMMAND on the X display in DISPLAY with openbox managing it, and ends
# openbox, by its process id, when COMMAND ends; exits with COMMAND's status.
# openbox has the system-wide settings without their key bindings, so that
# keys such as Alt+F4 and Alt+Space reach the programs, as on Windows, where
# the program's own window handling answers them.
#
#   tools/run-with-openbox.sh COMMAND [ARGUMENT…]
set -eu
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT…]" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ]; then
    echo "run-with-openbox: no DISPLAY; start Xvfb and export DISPLAY first" >&2
    exit 1
fi
scratch="$(mktemp -d)"
manager=""
finish() {
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null || true
        wait "$manager" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT TERM

sed '/<keyboard>/,/<\/keyboard>/c\<keyboard/>' /etc/xdg/openbox/rc.xml >"$scratch/rc.xml"
openbox --sm-disable --config-file "$scratch/rc.xml" </dev/null >"$scratch/openbox.log" 2>&1 &
manager=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 "$manager" 2>/dev/null || [ "$tries" -ge 100 ]; then
        cat "$scratch/openbox.log" >&2
        echo "run-with-openbox: openbox did not start" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
status=0
"$@" || status=$?
exit "$status"
