#!/usr/bin/env bash
# Sets up the machine, builds the game (Release) and runs it headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/deps.sh
cmake --preset release
cmake --build build/release --target kvl2 --parallel "$(nproc)"

if [ $# -eq 0 ]; then
    set -- --seconds 5
fi
exec build/release/kvl2 run "$@"
