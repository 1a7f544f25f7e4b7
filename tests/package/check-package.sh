#!/bin/sh
# Builds the Debian package in a tree of its own configured for /usr, unpacks
# it into a scratch root and checks what it holds, then starts the unpacked
# program from its dictionary folder on a virtual X server: its window must
# appear, and SIGTERM must end it with status 0.
# Usage: check-package.sh SOURCE_DIR WORK_DIR VERSION
set -eu
source_dir=$1
work=$2
version=$3
tree="$work/tree"
root="$work/root"
dictionary=/usr/share/kvarzel-slang-dictionary/dictionary
title="Kvarzel Slang Dictionary aka проект Зенобар v1.0"

fail() {
    echo "package: $*" >&2
    exit 1
}

# Only what the install rules take is built; cpack itself builds nothing.
cmake -S "$source_dir" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$tree" -j2 --target slang-dictionary dictionary >/dev/null
rm -rf "$work/out" "$root"
(cd "$tree" && cpack -G DEB -B "$work/out") >/dev/null
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one .deb in $work/out, found: $*"
deb=$1
dpkg-deb -x "$deb" "$root"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kvarzel-slang-dictionary ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Maintainer)" = "Kvarzel <bugs@kvarzel.ru>" ] || fail "maintainer $(field Maintainer)"
[ -n "$(field Section)" ] && [ -n "$(field Description)" ] || fail "no section or description"
for dependency in fonts-liberation2 fonts-paratype libqt6widgets6 libjpeg62-turbo; do
    field Depends | tr ',' '\n' | grep -q "^ *$dependency\( \|$\)" || fail "Depends lacks $dependency: $(field Depends)"
done

for file in usr/bin/slang-dictionary \
    usr/share/applications/kvarzel-slang-dictionary.desktop \
    usr/share/metainfo/ru.kvarzel.slang_dictionary.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/kvarzel-slang-dictionary.png \
    usr/share/icons/hicolor/32x32/apps/kvarzel-slang-dictionary.png \
    usr/share/icons/hicolor/48x48/apps/kvarzel-slang-dictionary.png; do
    [ -s "$root/$file" ] || fail "no $file"
done
[ -x "$root/usr/bin/slang-dictionary" ] || fail "usr/bin/slang-dictionary is not executable"

# Every section file the build made, byte for byte, and nothing else.
built=$(cd "$tree/dictionary" && ls)
packaged=$(cd "$root$dictionary" && ls)
[ "$(echo "$built" | wc -l)" -eq 30 ] || fail "the build made $(echo "$built" | wc -l) section files"
[ "$built" = "$packaged" ] || fail "section files differ: $packaged"
for file in $built; do cmp -s "$tree/dictionary/$file" "$root$dictionary/$file" || fail "$file differs"; done

entry="$root/usr/share/applications/kvarzel-slang-dictionary.desktop"
grep -qx "Path=$dictionary" "$entry" || fail "the desktop entry's $(grep '^Path=' "$entry")"
grep -qx "Exec=slang-dictionary" "$entry" || fail "the desktop entry's $(grep '^Exec=' "$entry")"

cd "$root$dictionary"
xvfb-run -a sh -c '
    "$1" &
    program=$!
    if ! timeout 30 xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null; then
        kill -KILL $program
        echo "package: no window titled \"$2\" appeared" >&2
        exit 1
    fi
    kill -TERM $program
    timeout 20 tail --pid=$program -f /dev/null || kill -KILL $program
    status=0
    wait $program || status=$?
    [ $status -eq 0 ] || { echo "package: SIGTERM ended the program with status $status" >&2; exit 1; }
' check-package "$root/usr/bin/slang-dictionary" "$title"
echo "package: $(basename "$deb") holds the program, $(echo "$packaged" | wc -l) section files and its desktop files; it starts and ends on SIGTERM"
