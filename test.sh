#!/usr/bin/env bash
# Sets up the machine, builds everything with the address and undefined-behaviour sanitizers and runs
# every test; then builds the save-file loaders' fuzz targets and runs each for a few seconds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

scripts/deps.sh
cmake --preset test
cmake --build build/test --parallel "$(nproc)"
# The whole chain (label "chain") takes about nine minutes under the sanitizers; it is the game's main job, which
# ./run.sh plays, and a Release build runs it as a test with `ctest --test-dir build/release -L chain`.
ctest --test-dir build/test --output-on-failure -j"$(nproc)" -LE chain
# The committed location scenes must be what the catalogues give now.
build/test/kvl2 gen-scenes --check

cmake --preset fuzz
cmake --build build/fuzz --parallel "$(nproc)" --target kvl2_fuzz
ctest --test-dir build/fuzz --output-on-failure -j"$(nproc)"
# How many inputs each target ran.
grep -ho "kvl2_fuzz_[a-z_]*: [0-9]* executions" build/fuzz/Testing/Temporary/LastTest.log
