#!/usr/bin/env bash
# Installs what is missing, builds a release and starts the game. Options go to the game
# (scripts/play.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/src/blockblade "$@"
