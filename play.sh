#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh
cmake --preset release -DMANTIS_BUILD_TESTS=OFF -DMANTIS_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target mantis-farm -j "$(nproc)"
exec build/release/mantis-farm "$@"
