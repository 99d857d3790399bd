#!/usr/bin/env bash
# Longer fuzzing of the save-file loaders, for maintainers:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# runs each target (default: all of them: settings slot_index stats help_messages purchases slot_file
# text_resource scene_description nav_cache) for SECONDS (default 600) on its seed corpus, keeping what it finds in
# build/test/fuzz-corpus/<target>. A crash leaves its input as crash-* in the current folder; replay it with
# build/test/fuzz/kvl2_fuzz_<target> <file>. Use what the fuzzer finds worth keeping to grow fuzz/corpus/<target>.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings slot_index stats help_messages purchases slot_file text_resource scene_description nav_cache)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs="${FUZZ_JOBS:-3}"  # the machine is shared: at most three at once

scripts/deps.sh
cmake --preset test
cmake --build build/test --parallel "$jobs" --target kvl2_fuzz

for target in "${targets[@]}"; do
    work="build/test/fuzz-corpus/$target"
    mkdir -p "$work"
    echo "== $target: ${seconds}s"
    "build/test/fuzz/kvl2_fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -max_len=4096 -jobs="$jobs" -workers="$jobs" -print_final_stats=1 "$work" "fuzz/corpus/$target"
done
