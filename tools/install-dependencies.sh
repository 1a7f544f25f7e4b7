#!/bin/sh
# Installs the Debian 12 packages that building, running and testing the
# dictionary need, when any is missing. Run as root.
set -eu

packages="cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev libjpeg62-turbo-dev libfontconfig-dev libgtest-dev libbenchmark-dev
fonts-liberation2 fonts-paratype xvfb xauth
python3 binutils-mingw-w64-i686 g++-mingw-w64-i686 desktop-file-utils appstream
openbox xdotool x11-utils imagemagick xclip
dbus-daemon at-spi2-core python3-pyatspi orca x11-xkb-utils procps
clang libclang-rt-14-dev dpkg-dev file lintian
qt6-wayland weston"

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
