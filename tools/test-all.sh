#!/bin/sh
# Builds everything with warnings as errors and runs every test, then runs
# them again in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# then fuzzes the text rules and the dictionary checker. Then the Windows
# build: the x86_64 tree's tests always run under 64-bit Wine; the i686 tree,
# the program as shipped, is always built and its kind and imports checked,
# and its tests run under 32-bit Wine where the kernel runs 32-bit programs.
# Says how long each phase took, and which Windows builds ran under Wine.
set -eu
cd "$(dirname "$0")/.."
tools/install-dependencies.sh
jobs="$(nproc)"

# Runs COMMAND… as the phase NAME and says how long it took.
phase() {
    name="$1"
    shift
    started="$(date +%s)"
    "$@"
    elapsed=$(($(date +%s) - started))
    printf 'Phase "%s" took %d min %02d s\n' "$name" $((elapsed / 60)) $((elapsed % 60))
}

linux_tests() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKVARZEL_WERROR=ON >/dev/null
    cmake --build build -j"$jobs"
    ctest --test-dir build --output-on-failure -j"$jobs"
}

sanitized_tests() {
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKVARZEL_WERROR=ON -DKVARZEL_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j"$jobs"
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
}

phase "Linux build and tests" linux_tests
phase "sanitizer build and tests" sanitized_tests
# The fuzz targets are built with clang, each run for a bounded time.
phase "fuzzing" fuzz/run-fuzzers.sh

# Without 32-bit Wine the 32-bit packages' test checks their contents and
# says what it could not run, with the status 77.
i686_package_contents() {
    status=0
    tools/test-windows-packages.sh win32 || status=$?
    [ "$status" -eq 77 ]
}

# The x86_64 phase installs the Windows packages, 32-bit Wine among them.
phase "Windows x86_64 under 64-bit Wine" tools/test-windows.sh x86_64
phase "Windows x86_64 zip and installer under 64-bit Wine" tools/test-windows-packages.sh win64
# 32-bit Wine is itself a 32-bit Linux program: whether this kernel runs one
# is learnt by starting it.
if failure="$(/usr/lib/wine/wine --version 2>&1)"; then
    phase "Windows i686 under 32-bit Wine" tools/test-windows.sh i686
    phase "Windows i686 zip and installer under 32-bit Wine" tools/test-windows-packages.sh win32
    echo "Windows builds tested under Wine: x86_64 (64-bit Wine) and i686 (32-bit Wine)"
else
    phase "Windows i686 kind and imports" tools/test-windows.sh i686 --no-wine
    phase "Windows i686 zip and installer contents" i686_package_contents
    echo "Windows builds tested under Wine: x86_64 only, not i686 (built, kind and imports checked):" \
        "this kernel cannot run 32-bit programs, so 32-bit Wine cannot start (/usr/lib/wine/wine: ${failure##*: })"
fi
