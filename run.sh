#!/usr/bin/env bash
# Sets up the machine, builds the game (Release) and runs it headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/deps.sh
cmake --preset release
cmake --build build/release --target kvl2 --parallel "$(nproc)"

if [ $# -eq 0 ]; then
    # Long enough for the whole road: title, hero creation, the intro's 26 s, loading, the first location and its
    # first task.
    set -- --seconds 150
fi
exec build/release/kvl2 run "$@"
