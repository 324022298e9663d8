#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang in their own build folder and runs each
# for FUZZ_SECONDS seconds (60 by default), starting from its seeds in tests/fuzz/corpus. What a
# run learns stays in the build folder's corpus; an input that breaks a harness is kept in its
# findings folder and makes the script fail. Without clang there is nothing to run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc)}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "run-fuzzers: clang++ is not installed, so there is no fuzzing (scripts/install-deps.sh installs it)"
    exit 0
fi

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_FUZZ=ON -DQUILLET_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target quillet_fuzzers

mkdir -p "$build/findings" "$build/logs"
failed=()
for fuzzer in "$build"/fuzz/*Fuzzer; do
    name=$(basename "$fuzzer")
    corpus="$build/corpus/$name"
    log="$build/logs/$name.log"
    mkdir -p "$corpus"
    if "$fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$corpus" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "run-fuzzers: $name: ${runs:-?} inputs in ${seconds}s, nothing found"
    else
        echo "run-fuzzers: $name FAILED; the end of $log:"
        tail -n 40 "$log"
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "run-fuzzers: failing harnesses: ${failed[*]} (inputs in $build/findings)"
    exit 1
fi
