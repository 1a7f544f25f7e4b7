#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz, then runs each for a
# bounded time (FUZZ_SECONDS, 30 by default) on a scratch copy of its seed
# corpus. A crash, a leak, a sanitizer report or a broken invariant fails the
# run; the input that caused it is kept in build-fuzz/artifacts/.
set -eu
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKVARZEL_SANITIZE=ON -DKVARZEL_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target fuzz-loading-path fuzz-checker

# The targets free only small buffers, so a freed one need not be held back
# as long as ASan's default 256 MB quarantine would: the runs stay near 100 MB.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
mkdir -p "$build/artifacts"
for target in loading-path checker; do
    corpus="$build/corpus/$target"
    log="$build/fuzz-$target.log"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp fuzz/corpus/"$target"/* "$corpus"/
    echo "Fuzzing $target for ${seconds}s"
    # Inputs up to 4608 bytes leave room for a line beyond the 4096-byte read-back limit.
    if ! "$build/fuzz-$target" -max_total_time="$seconds" -max_len=4608 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz-$target failed; its log is $log" >&2
        exit 1
    fi
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)" "$log"
done
