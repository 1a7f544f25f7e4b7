#!/bin/sh
# Builds the Debian package in a tree of its own, configured for another
# installation prefix and with Debian's hardening flags, unpacks it into a
# scratch root and checks what it holds and what lintian says of it. The same
# tree installed with `cmake --install` must lay out the same files. Then the
# unpacked launcher is started from an unrelated working directory on a
# virtual X server: the program's window must appear, in the folder of the
# section files, and SIGTERM must end it with status 0.
# Usage: check-package.sh SOURCE_DIR WORK_DIR VERSION
set -eu
source_dir=$1
mkdir -p "$2"
work=$(cd "$2" && pwd)
version=$3
tree="$work/tree"
root="$work/root"
prefix="$work/prefix"
dictionary=/usr/share/kvarzel-slang-dictionary/dictionary
program=/usr/lib/kvarzel-slang-dictionary/slang-dictionary
doc=/usr/share/doc/kvarzel-slang-dictionary
title="Kvarzel Slang Dictionary aka проект Зенобар v1.0"

fail() {
    echo "package: $*" >&2
    exit 1
}

# CMake reads no CPPFLAGS, so the preprocessor's flags join the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$source_dir" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
# Only what the install rules take is built; cpack itself builds nothing.
cmake --build "$tree" -j2 --target slang-dictionary dictionary >/dev/null
rm -rf "$work/out" "$root" "$prefix"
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

[ "$(ls -A "$root")" = usr ] || fail "the package installs outside /usr: $(ls -A "$root")"
for file in usr/bin/slang-dictionary "$program" "$doc/copyright" "$doc/changelog.gz" \
    usr/share/man/man6/slang-dictionary.6.gz \
    usr/share/applications/kvarzel-slang-dictionary.desktop \
    usr/share/metainfo/ru.kvarzel.slang_dictionary.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/kvarzel-slang-dictionary.png \
    usr/share/icons/hicolor/32x32/apps/kvarzel-slang-dictionary.png \
    usr/share/icons/hicolor/48x48/apps/kvarzel-slang-dictionary.png; do
    [ -s "$root/$file" ] || fail "no $file"
done
[ -x "$root/usr/bin/slang-dictionary" ] || fail "usr/bin/slang-dictionary is not executable"
[ "$(head -n 1 "$root/usr/bin/slang-dictionary")" = "#!/bin/sh" ] || fail "usr/bin/slang-dictionary is no launcher"
zcat "$root/usr/share/man/man6/slang-dictionary.6.gz" | grep -q "^$program\$" ||
    fail "the manual page does not tell how to start $program"

# One changelog entry per version, the newest the package's, and a release
# in the metainfo for each.
changelog="$work/changelog"
zcat "$root$doc/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest version is $(dpkg-parsechangelog -l "$changelog" -S Version), not $version"
releases=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/ru.kvarzel.slang_dictionary.metainfo.xml" |
    cut -d '"' -f 2)
[ "$(dpkg-parsechangelog -l "$changelog" --all -S Version)" = "$releases" ] ||
    fail "the changelog's versions differ from the metainfo's releases: $releases"

# Errors and warnings fail; lintian's notes for information are only shown.
lintian --info --fail-on error,warning "$deb" || fail "lintian does not accept the package"

# The same tree installed under its own prefix lays out the same files, and
# its manual page names that prefix.
cmake --install "$tree" >/dev/null
[ "$(cd "$root/usr" && find . -type f | sort)" = "$(cd "$prefix" && find . -type f | sort)" ] ||
    fail "cmake --install lays out other files than the package"
zcat "$prefix/share/man/man6/slang-dictionary.6.gz" | grep -q "^$prefix/lib/kvarzel-slang-dictionary/slang-dictionary\$" ||
    fail "the manual page installed under $prefix names other paths"

# Every section file the build made, byte for byte, and nothing else.
built=$(cd "$tree/dictionary" && ls)
packaged=$(cd "$root$dictionary" && ls)
[ "$(echo "$built" | wc -l)" -eq 30 ] || fail "the build made $(echo "$built" | wc -l) section files"
[ "$built" = "$packaged" ] || fail "section files differ: $packaged"
for file in $built; do cmp -s "$tree/dictionary/$file" "$root$dictionary/$file" || fail "$file differs"; done

entry="$root/usr/share/applications/kvarzel-slang-dictionary.desktop"
! grep -q "^Path=" "$entry" || fail "the desktop entry's $(grep '^Path=' "$entry"): the launcher changes the folder"
grep -qx "Exec=slang-dictionary" "$entry" || fail "the desktop entry's $(grep '^Exec=' "$entry")"

# Started through the launcher from elsewhere, the program runs in the folder
# of the section files.
cd "$work"
xvfb-run -a sh -c '
    "$1" &
    program=$!
    if ! timeout 30 xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null; then
        kill -KILL $program
        echo "package: no window titled \"$2\" appeared" >&2
        exit 1
    fi
    started="$(readlink -f /proc/$program/exe) in $(readlink -f /proc/$program/cwd)"
    if [ "$started" != "$3 in $4" ]; then
        kill -KILL $program
        echo "package: the launcher started $started" >&2
        exit 1
    fi
    kill -TERM $program
    timeout 20 tail --pid=$program -f /dev/null || kill -KILL $program
    status=0
    wait $program || status=$?
    [ $status -eq 0 ] || { echo "package: SIGTERM ended the program with status $status" >&2; exit 1; }
' check-package "$root/usr/bin/slang-dictionary" "$title" \
    "$(readlink -f "$root$program")" "$(readlink -f "$root$dictionary")"
echo "package: $(basename "$deb") holds the launcher, the program, $(echo "$packaged" | wc -l) section files, its desktop and documentation files; lintian accepts it; it starts through the launcher and ends on SIGTERM"
