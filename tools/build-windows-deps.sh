#!/bin/sh
# Prepares the Windows build: installs the Debian 12 packages it needs when
# any is missing (MinGW-w64, nasm, NSIS, Wine with its 32-bit half), then
# cross-builds libjpeg-turbo from Debian's own source package as a static
# library with its SIMD code, into BUILD_DIR/deps. The library is built once
# per source version and compiler. Run as root; as another user only the
# library is built, from packages already installed.
#
#   tools/build-windows-deps.sh [BUILD_DIR [ARCH]]
#
# BUILD_DIR is build-windows by default. ARCH is i686, the program's build
# (default), or x86_64, which runs under 64-bit Wine on kernels that cannot
# run 32-bit programs.
set -eu
cd "$(dirname "$0")/.."
root="$(pwd)"
build_dir="${1:-build-windows}"
arch="${2:-i686}"
case "$arch" in
    i686) mingw_packages="g++-mingw-w64-i686-posix binutils-mingw-w64-i686" ;;
    x86_64) mingw_packages="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64" ;;
    *) echo "usage: $0 [BUILD_DIR [i686|x86_64]]" >&2; exit 2 ;;
esac
triplet="$arch-w64-mingw32"
mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"

# wine32 is the i386 half of Wine; it makes 32-bit prefixes possible.
packages="cmake make file $mingw_packages nasm nsis zip
wine wine64 wine32:i386 fonts-wine dpkg-dev imagemagick xvfb xauth"

# apt-get source needs a deb-src entry; when there is none, add one for every
# suite the binary entries name, in a file of its own.
has_deb_src() {
    find /etc/apt/sources.list /etc/apt/sources.list.d \( -name '*.list' -o -name '*.sources' \) \
            -exec grep -qsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' {} \; -print 2>/dev/null | grep -q .
}

add_deb_src() {
    sources=/etc/apt/sources.list.d/debian.sources
    target=/etc/apt/sources.list.d/debian-src.sources
    echo "Adding source entries: $target"
    if [ -f "$sources" ]; then
        sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$sources" >"$target"
    else
        cat >"$target" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    fi
}

install_packages() {
    need_update=""
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        echo "Adding the i386 architecture"
        dpkg --add-architecture i386
        need_update=yes
    fi
    if ! has_deb_src; then
        add_deb_src
        need_update=yes
    fi
    missing=""
    for package in $packages; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
    done
    if [ -n "$missing" ]; then
        need_update=yes
    fi
    # Source lists may be configured but never fetched.
    if [ -z "$need_update" ] && ! apt-cache showsrc libjpeg-turbo 2>/dev/null | grep -q '^Version:'; then
        need_update=yes
    fi
    if [ -n "$need_update" ]; then
        apt-get update -qq
    fi
    if [ -n "$missing" ]; then
        echo "Installing:$missing"
        # wine32:i386 can pull the i386 C library and others at newer versions
        # than the installed amd64 ones; multiarch needs both at one version, so
        # those amd64 packages are upgraded with it. That is expected.
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
    fi
}

# The version apt-get source fetches, read from the name of its .dsc file
# (without the epoch, which a version pin would need).
source_version() {
    apt-get source --print-uris -qq libjpeg-turbo |
        sed -n "s/^'[^']*' libjpeg-turbo_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}

build_libjpeg() {
    prefix="$build_dir/deps"
    work="$build_dir/deps-build"
    stamp="$prefix/libjpeg-turbo.stamp"
    version="$(source_version)"
    if [ -z "$version" ]; then
        echo "build-windows-deps: cannot tell which libjpeg-turbo source apt-get would fetch" >&2
        exit 1
    fi
    compiler="$("$triplet-gcc-posix" -dumpfullversion)"
    wanted="libjpeg-turbo $version, $triplet-gcc-posix $compiler"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
        echo "libjpeg-turbo $version for $triplet already built in $prefix"
        return
    fi

    started="$(date +%s.%N)"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root libjpeg-turbo >/dev/null)
    source="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)"
    fetched="$(date +%s.%N)"

    # REQUIRE_SIMD makes a missing or failing nasm an error instead of a
    # silently slower library. Only the static libjpeg is needed.
    cmake -S "$source" -B "$work/build" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
        -DWITH_SIMD=ON -DREQUIRE_SIMD=ON >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log" >&2; exit 1; }
    cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 ||
        { tail -n 50 "$work/build.log" >&2; exit 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; exit 1; }
    finished="$(date +%s.%N)"

    # The SIMD entry points are in the archive only when nasm code was built.
    if "$triplet-nm" "$prefix/lib/libjpeg.a" 2>/dev/null | grep -qE ' T _?jsimd_idct_islow_sse2$'; then
        simd="with SIMD"
    else
        echo "build-windows-deps: libjpeg.a has no SIMD code" >&2
        exit 1
    fi
    echo "$wanted" >"$stamp"
    awk -v a="$started" -v b="$fetched" -v c="$finished" -v v="$version" -v s="$simd" -v t="$triplet" 'BEGIN {
        printf "libjpeg-turbo %s for %s built %s: source %.1f s, build and install %.1f s\n", v, t, s, b - a, c - b }'
}

if [ "$(id -u)" -eq 0 ]; then
    install_packages
fi
build_libjpeg
