#!/bin/sh
# A scratch 32-bit Wine prefix for running the Windows build: made fresh in a
# folder of our own (never ~/.wine), with Wine's fonts copied in, one
# persistent wineserver for the whole run and Wine's own background processes
# already started, so that later Wine processes start fast and ctest does not
# wait on them.
#
#   eval "$(tools/wine-prefix.sh up DIR)"   make the prefix in DIR (new or empty),
#                                            print the environment to use it
#   tools/wine-prefix.sh down DIR           stop its processes and remove DIR
#   tools/wine-prefix.sh run DIR COMMAND…   up, COMMAND, down; COMMAND's status
#
# The caller provides the X display: start Xvfb (or use a desktop) and export
# DISPLAY first, e.g. `xvfb-run -a tools/wine-prefix.sh run DIR ctest …`.
# Every Wine process started under DISPLAY needs it to stay up until down.
#
# The prefix is 32-bit (WINEARCH=win32), for the program's build; with
# WINEARCH=win64 it is 64-bit, for the x86_64 build, and Wine's 64-bit loader
# runs it. 32-bit Wine is itself a 32-bit Linux program: on a kernel that
# cannot run those (IA-32 emulation off), only the 64-bit prefix works.
set -eu

usage() {
    echo "usage: $0 up DIR | down DIR | run DIR COMMAND [ARGUMENT…]" >&2
    exit 2
}

# A marker in the prefix, so that down never removes a folder it did not make.
marker=.kvarzel-wine-prefix

WINEARCH="${WINEARCH:-win32}"
case "$WINEARCH" in
    win32) loader=wine ;;
    # Debian's `wine` command prefers the 32-bit loader whenever it is
    # installed, and Wine starts further processes through WINELOADER.
    win64) loader=/usr/lib/wine/wine64; WINELOADER="$loader"; export WINELOADER ;;
    *) echo "wine-prefix: WINEARCH must be win32 or win64" >&2; exit 2 ;;
esac

# Wine's environment for DIR, as the caller should see it too.
use_prefix() {
    WINEPREFIX="$1"
    # Silent Wine; no Mono or Gecko installer dialogs (they would download).
    WINEDEBUG="${WINEDEBUG:--all}"
    WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
    export WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES
}

# Exec format error from the 32-bit loader means the kernel runs no 32-bit
# program at all; say so rather than fail somewhere inside wineboot.
check_loader() {
    if [ "$WINEARCH" = win32 ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
        echo "wine-prefix: this kernel cannot run 32-bit programs, so 32-bit Wine cannot start;" >&2
        echo "wine-prefix: use WINEARCH=win64 with the x86_64 build" >&2
        exit 1
    fi
}

# The absolute path of DIR, which must not be the user's own prefix.
checked_path() {
    path="$(realpath -m "$1")"
    if [ -n "${HOME:-}" ] && [ "$path" = "$(realpath -m "$HOME/.wine")" ]; then
        echo "wine-prefix: refusing to use ~/.wine" >&2
        exit 1
    fi
    echo "$path"
}

up() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "wine-prefix: no DISPLAY; start Xvfb and export DISPLAY first" >&2
        exit 1
    fi
    check_loader
    dir="$(checked_path "$1")"
    mkdir -p "$dir"
    if [ -n "$(ls -A "$dir")" ]; then
        echo "wine-prefix: $dir is not empty; a prefix is always made fresh" >&2
        exit 1
    fi
    touch "$dir/$marker"
    use_prefix "$dir"

    started="$(date +%s.%N)"
    "$loader" wineboot -i >/dev/null 2>&1
    wineserver -w
    # Debian's Wine does not look for its fonts where the package puts them.
    cp /usr/share/wine/fonts/* "$dir/drive_c/windows/Fonts/"
    # Wine 8's text shaping crashes (a page fault in its GPOS mark-to-mark
    # code) when an EDIT control lays out text in the face it finds for
    # "Arial"; Wine's own Tahoma, with Cyrillic, stands in for it instead.
    "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d Tahoma /f >/dev/null 2>&1
    # Wine has no Impact, and the wide face it falls back to overruns the
    # title; PT Sans Narrow Bold (fonts-paratype) stands in, as on Linux.
    cp /usr/share/fonts/truetype/paratype/PTN77F.ttf "$dir/drive_c/windows/Fonts/"
    "$loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Impact /t REG_SZ /d "PT Sans Narrow" /f \
        >/dev/null 2>&1
    wineserver -w
    created="$(date +%s.%N)"

    # One server for the whole run: each process then starts in a fraction
    # of a second instead of starting a server of its own.
    wineserver -p
    # The first process starts Wine's services, which live on and keep the
    # standard streams they were given: give them /dev/null, not the pipe of
    # whoever runs the tests (ctest would wait for that pipe to close).
    "$loader" cmd /c exit </dev/null >/dev/null 2>&1
    warmed="$(date +%s.%N)"

    awk -v a="$started" -v b="$created" -v c="$warmed" 'BEGIN {
        printf "wine-prefix: made in %.1f s, warmed up in %.1f s\n", b - a, c - b }' >&2
    echo "export WINEPREFIX='$dir' WINEARCH=$WINEARCH WINEDEBUG='$WINEDEBUG' WINEDLLOVERRIDES='$WINEDLLOVERRIDES'"
    if [ -n "${WINELOADER:-}" ]; then
        echo "export WINELOADER='$WINELOADER'"
    fi
}

down() {
    dir="$(checked_path "$1")"
    if [ ! -e "$dir/$marker" ]; then
        echo "wine-prefix: $dir was not made by this script; leaving it" >&2
        exit 1
    fi
    use_prefix "$dir"
    # Ends every process of this prefix and its server, and waits for them.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$dir"
}

[ $# -ge 2 ] || usage
command="$1"
dir="$2"
shift 2
case "$command" in
    up)
        [ $# -eq 0 ] || usage
        up "$dir"
        ;;
    down)
        [ $# -eq 0 ] || usage
        down "$dir"
        ;;
    run)
        [ $# -ge 1 ] || usage
        trap 'down "$dir"; exit 130' INT TERM
        up "$dir" >/dev/null
        use_prefix "$(checked_path "$dir")"
        status=0
        "$@" || status=$?
        trap - INT TERM
        down "$dir"
        exit "$status"
        ;;
    *)
        usage
        ;;
esac
