#!/usr/bin/env bash
# Sets up the machine, builds everything with the address and undefined-behaviour sanitizers and runs
# every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

scripts/deps.sh
cmake --preset test
cmake --build build/test --parallel "$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
