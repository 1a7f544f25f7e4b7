#!/bin/sh
# Builds everything with warnings as errors and runs every test, then runs
# them again in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# then fuzzes the text rules and the dictionary checker.
set -eu
cd "$(dirname "$0")/.."
tools/install-dependencies.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKVARZEL_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKVARZEL_WERROR=ON -DKVARZEL_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# Last, the fuzz targets: built with clang, each run for a bounded time.
fuzz/run-fuzzers.sh
