#!/usr/bin/env bash
# Builds skeletongen, rewrites the mantis skeleton and its sprites from the body-part table, then the
# asset index.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset release --target skeletongen asset-index >/dev/null
out=assets/Game/Common/Battle/Spine/Mantis
rm -rf "$out"
build/release/tools/skeletongen/skeletongen assets/Game/Resources/CSV/MantisBodyParts.csv "$out"
build/release/tools/asset_index/asset-index assets/Game
