#!/usr/bin/env bash
# Sets up the machine, builds the game (Release) and runs it headless: with no arguments the bot plays the whole
# chain of quests from a new game to the end.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/deps.sh
cmake --preset release
cmake --build build/release --target kvl2 --parallel "$(nproc)"

exec build/release/kvl2 run "$@"
