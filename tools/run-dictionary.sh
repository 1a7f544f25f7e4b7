#!/bin/sh
# Builds the dictionary and starts it in the folder of the bundled section files.
set -eu
cd "$(dirname "$0")/.."
tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No graphical display is available here; to run the dictionary on a virtual one, use: xvfb-run -a $0" >&2
    exit 1
fi
cd build/dictionary
exec ../slang-dictionary
