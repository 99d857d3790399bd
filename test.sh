#!/usr/bin/env bash
# Sets up the machine, builds everything with the address and undefined-behaviour sanitizers and runs every test
# but the whole chain, the longest play tests and the fuzz targets; runs each of the loaders' fuzz targets for a few
# seconds; then builds the test programs in Release and runs there the whole chain (at three seeds, side by side),
# the browser tests and the rest of the suite, the longest play tests with it. Each stage says how long it took.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs="$(nproc)"

# Runs a stage and says how long it took, in wall time and in processor time. The last lines recall every stage's
# wall time and, after a failure, the stage that failed: a log cut to its end still shows them.
took=()
current=""
recap() {
    local status=$? list="none"
    if [ ${#took[@]} -gt 0 ]; then printf -v list '%s, ' "${took[@]}"; list="${list%, }"; fi
    echo "== test.sh: stages: $list; $SECONDS s in all on $jobs cores"
    if [ "$status" -ne 0 ]; then echo "== test.sh: failed in stage \"$current\" (exit $status)"; fi
}
trap recap EXIT
stage() {
    local name="$1" TIMEFORMAT start=$SECONDS
    shift
    current="$name"
    TIMEFORMAT="== test.sh: $name took %0R s (processor: %0U s user, %0S s system)"
    echo "== test.sh: $name"
    time "$@"
    took+=("$name $((SECONDS - start)) s")
}

stage "deps" scripts/deps.sh
# The sanitizer tree holds the fuzz targets too: its layers carry the fuzzer's coverage, so that one build serves
# both.
stage "sanitizer build" eval 'cmake --preset test && cmake --build build/test --parallel "$jobs"'
# The whole chain (label "chain") takes about nine minutes under the sanitizers, the longest play tests (label
# "play") a third of the suite: the Release tree plays them below.
stage "sanitizer suite" ctest --test-dir build/test --output-on-failure -j"$jobs" -LE '^(chain|fuzz|play)$'
# The committed location scenes must be what the catalogues give now.
stage "scene check" build/test/kvl2 gen-scenes --check

stage "fuzz runs" ctest --test-dir build/test --output-on-failure -j"$jobs" -L fuzz
# How many inputs each target ran.
grep -ho "kvl2_fuzz_[a-z_]*: [0-9]* executions" build/test/Testing/Temporary/LastTest.log

# Release: the game and the test programs, not the benchmarks.
stage "release build" eval 'cmake --preset release &&
                            cmake --build build/release --parallel "$jobs" --target kvl2_suite'
stage "release chain" ctest --test-dir build/release --output-on-failure -j"$jobs" -L chain
stage "release browser" ctest --test-dir build/release --output-on-failure -j"$jobs" -L browser
stage "release suite" ctest --test-dir build/release --output-on-failure -j"$jobs" -LE '^(chain|browser)$'
