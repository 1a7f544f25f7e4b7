#!/bin/sh
# Tests what a Windows user downloads for ARCH, as tools/build-windows.sh made
# it: first the zip's contents and the programs' architecture, then, under
# Wine in a scratch prefix on a virtual display with a window manager:
#   - another edition's entry in the list of installed programs stops the
#     installer (64-bit only: 32-bit Windows has one edition);
#   - the silent install puts exactly the program, the section files and the
#     uninstaller into Program Files, writes the uninstall entry and a
#     Start-menu shortcut whose working folder is the install folder;
#   - the program started in that folder shows the section of the key "А"
#     and ends with status 0 through its About box;
#   - the zip unpacked into a folder with Cyrillic letters and spaces in its
#     path runs the same way;
#   - the silent uninstall leaves no file, shortcut or registry entry.
#
#   tools/test-windows-packages.sh win32|win64
#
# Exits with 0 when every check passes, 1 when one fails, and 77 when this
# kernel cannot run ARCH's Wine (32-bit Wine needs a kernel that runs 32-bit
# programs): then only the checks before Wine have run.
set -eu
cd "$(dirname "$0")/.."
# Wine turns command lines and paths into Unicode by the locale's character set.
LC_ALL=C.UTF-8
export LC_ALL

case "${1:-}" in
    win32) build=build-windows; loader=/usr/lib/wine/wine ;;
    win64) build=build-windows-x86_64; loader=/usr/lib/wine/wine64 ;;
    *) echo "usage: $0 win32|win64" >&2; exit 2 ;;
esac
arch="$1"
started="$(date +%s.%N)"

# printf, not echo: the messages hold Windows paths, whose backslashes echo
# would take for escapes.
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

pass() {
    printf 'ok: %s\n' "$*"
}

if [ ! -f "$build/CMakeCache.txt" ]; then
    fail "$build is not configured; run tools/build-windows.sh first"
fi
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
package="kvarzel-slang-dictionary-$version-$arch"
scratch="$(mktemp -d)"
xvfb=""
manager=""
program=""
prefix_up=""
finish() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
    fi
    if [ -n "$prefix_up" ]; then
        tools/wine-prefix.sh down "$scratch/prefix" >/dev/null 2>&1 || true
    fi
    for process in $manager $xvfb; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT TERM

cmake --build "$build" --target windows-zip windows-installer >"$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log" >&2; fail "building the packages in $build"; }
python3 tools/windows-packages/check-packages.py "$build" "$arch" "$version"

if ! "$loader" --version >/dev/null 2>&1; then
    echo "NOT RUN: $loader cannot start on this kernel, which runs no 32-bit programs;"
    echo "NOT RUN: the $arch packages were checked above but not installed or run"
    exit 77
fi

# Xvfb writes its display number to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
openbox >/dev/null 2>&1 &
manager=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done

# Wine's menu builder would copy the shortcut into this machine's own menus.
prefix_up=yes
eval "$(WINEARCH="$arch" WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
    tools/wine-prefix.sh up "$scratch/prefix" 2>"$scratch/prefix.log")" ||
    { cat "$scratch/prefix.log" >&2; fail "making the Wine prefix"; }

# Wine's processes get no standard streams of ours: whoever reads this
# script's output would otherwise wait for them.
wine_run() {
    "$loader" "$@" </dev/null >/dev/null 2>&1
}

unix_path() {
    "$loader" winepath -u "$1" </dev/null 2>/dev/null
}

product="Kvarzel Slang Dictionary"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KvarzelSlangDictionary'
install_dir="C:\\Program Files\\$product"
install_dir_unix="$(unix_path "$install_dir")"
shortcut="$(unix_path "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$product.lnk")"
installer="$(pwd)/$build/$package-setup.exe"

# The value NAME of the uninstall entry as `reg query` prints it; fails when
# the entry is missing.
registry_value() {
    "$loader" reg query "$uninstall_key" </dev/null >"$scratch/registry" 2>/dev/null || return 1
    tr -d '\r' <"$scratch/registry" | sed -n "s/^    $1    REG_[A-Z_]*    //p"
}

expect_value() {
    found="$(registry_value "$1")" || fail "the uninstall entry is missing"
    [ "$found" = "$2" ] || fail "the uninstall entry's $1 is [$found], not [$2]"
}

# Waits up to SECONDS for COMMAND to succeed.
await() {
    seconds="$1"
    shift
    deadline=$(($(date +%s) + seconds))
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Clicks at X,Y in WINDOW until COMMAND succeeds, three times at most: a
# window that has just appeared may not take the first click yet.
click_until() {
    target_window="$1" x="$2" y="$3"
    shift 3
    for _ in 1 2 3; do
        xdotool mousemove --window "$target_window" "$x" "$y" click 1 2>/dev/null || true
        await 5 "$@" && return 0
    done
    return 1
}

title_is() {
    [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# The windows the window manager shows, by decimal id. Unlike a search
# through every window, this never trips over a window that Wine destroys
# meanwhile.
managed_windows() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/^[^#]*#//p' | tr ',' ' ' | xargs -r printf '%d\n'
}

# Sets shown_window to a shown window whose name matches the basic regular
# expression PATTERN.
window_shown() {
    for candidate in $(managed_windows); do
        if xdotool getwindowname "$candidate" 2>/dev/null | grep -q "$1"; then
            shown_window="$candidate"
            return 0
        fi
    done
    return 1
}

is_hidden() {
    ! managed_windows | grep -qx "$1"
}

# Starts the program EXE (a Unix path) in FOLDER as a user would, shows the
# section of the key "А" and closes the dictionary through its About box;
# fails unless the section's file was read and the program ended with 0.
run_dictionary() {
    (cd "$1" && exec "$loader" "$2" </dev/null >/dev/null 2>&1) &
    program=$!
    # The main window's title is longer than the application's title, which
    # its owner, the application's own window, and message boxes carry.
    await 60 window_shown "^$product ." || fail "the dictionary's window did not appear ($3)"
    window="$shown_window"
    sleep 1
    managed_windows >"$scratch/windows-before"
    # Client coordinates of the key "А" are 156,104 (33 x 33).
    caption="$product - Буква \"А\""
    click_until "$window" 172 120 title_is "$window" "$caption" ||
        fail "the title is [$(xdotool getwindowname "$window")], not [$caption] ($3)"
    # The caption changes before the file is read: a file that cannot be
    # read shows an error box over the window.
    sleep 1
    for other in $(managed_windows); do
        grep -qx "$other" "$scratch/windows-before" ||
            fail "a window [$(xdotool getwindowname "$other")] opened with the section ($3)"
    done
    xdotool key --window "$window" alt+F4
    await 20 window_shown 'О программе' || fail "the About box did not open on closing ($3)"
    about="$shown_window"
    click_until "$about" 472 184 is_hidden "$about" || fail "the About box did not close on a click ($3)"
    await 60 has_ended "$program" || fail "the program did not end after its About box ($3)"
    status=0
    wait "$program" || status=$?
    program=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status ($3)"
    pass "$3: the section of \"А\" was shown and the program ended with status 0"
}

if [ "$arch" = win64 ]; then
    wine_run reg add "$uninstall_key" /reg:32 /v DisplayName /d "$product" /f ||
        fail "adding a 32-bit edition's entry"
    status=0
    wine_run "$installer" /S || status=$?
    [ "$status" -ne 0 ] || fail "the installer went on with the 32-bit edition installed"
    [ ! -e "$install_dir_unix" ] && [ ! -e "$shortcut" ] ||
        fail "the installer stopped by the 32-bit edition left files behind"
    wine_run reg delete "$uninstall_key" /reg:32 /f || fail "removing the 32-bit edition's entry"
    pass "the installer stops with status $status while the 32-bit edition is installed"
else
    echo "not checked: another edition stopping the installer (32-bit Windows has one edition)"
fi

wine_run "$installer" /S || fail "the silent install failed with status $?"
ls "$install_dir_unix" >"$scratch/installed"
{
    echo slang-dictionary.exe
    echo uninstall.exe
    ls "$build/dictionary"
} | sort >"$scratch/expected"
sort "$scratch/installed" | diff "$scratch/expected" - >&2 || fail "the install folder holds other files than expected"
for file in "$build"/dictionary/*.Z "$build/packaging/slang-dictionary.exe"; do
    cmp -s "$file" "$install_dir_unix/$(basename "$file")" || fail "the installed $(basename "$file") differs from $file"
done
pass "installed $(wc -l <"$scratch/installed") files into $install_dir"

expect_value DisplayName "$product"
expect_value DisplayVersion "$version"
expect_value Publisher Kvarzel
expect_value DisplayIcon "$install_dir\\slang-dictionary.exe,0"
expect_value InstallLocation "$install_dir"
expect_value UninstallString "\"$install_dir\\uninstall.exe\""
expect_value QuietUninstallString "\"$install_dir\\uninstall.exe\" /S"
expect_value NoModify 0x1
expect_value NoRepair 0x1
# The size in KiB of what was installed, each file counted in whole KiB.
size="$(registry_value EstimatedSize)"
du -b "$install_dir_unix/slang-dictionary.exe" "$install_dir_unix"/*.Z |
    awk -v size="$(printf '%d' "$size")" '
        { total += $1; files++ }
        END { exit !(size >= total / 1024 && size <= total / 1024 + files) }' ||
    fail "the uninstall entry's EstimatedSize $size is not the size of the installed files"
pass "the uninstall entry names the program, its version, publisher, icon, folder, size and uninstaller"

[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
target="$(python3 tools/windows-packages/read-shortcut.py "$shortcut" target)"
folder="$(python3 tools/windows-packages/read-shortcut.py "$shortcut" working-folder)"
[ "$target" = "$install_dir\\slang-dictionary.exe" ] || fail "the shortcut starts [$target]"
[ "$folder" = "$install_dir" ] || fail "the shortcut's working folder is [$folder], not [$install_dir]"
pass "the Start-menu shortcut starts $target in $folder"
run_dictionary "$(unix_path "$folder")" "$(unix_path "$target")" "installed"

unpacked="$(unix_path 'C:\users\Public\Мои программы\Словарь сленга')"
mkdir -p "$unpacked"
python3 -m zipfile -e "$build/$package.zip" "$unpacked"
run_dictionary "$unpacked/$package" "$unpacked/$package/slang-dictionary.exe" "unpacked zip"

uninstalled() {
    [ ! -e "$install_dir_unix" ] && [ ! -e "$shortcut" ] && ! registry_value DisplayName >/dev/null
}

wine_run "$install_dir_unix/uninstall.exe" /S || fail "the silent uninstall failed with status $?"
# The uninstaller runs on from a copy of itself and returns at once.
if ! await 60 uninstalled; then
    [ ! -e "$install_dir_unix" ] || fail "the uninstall left the install folder: $(ls "$install_dir_unix")"
    [ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu shortcut"
    fail "the uninstall left the uninstall entry"
fi
pass "the uninstall removed the install folder, the shortcut and the uninstall entry"

finished="$(date +%s.%N)"
awk -v a="$started" -v b="$finished" -v arch="$arch" 'BEGIN { printf "%s packages passed in %.0f s\n", arch, b - a }'
