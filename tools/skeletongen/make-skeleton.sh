#!/usr/bin/env bash
# Builds skeletongen, rewrites the mantis skeleton and its sprites from the body-part table, the
# portrait pieces and part icons in the common interface atlas from the body-part and species tables,
# then the asset index.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset release --target skeletongen asset-index >/dev/null
csv=assets/Game/Resources/CSV
out=assets/Game/Common/Battle/Spine/Mantis
atlas=assets/Game/SpriteAtlas/common_imageres
rm -rf "$out" "$atlas/MantisMinParts" "$atlas/MantisParts"
build/release/tools/skeletongen/skeletongen "$csv/MantisBodyParts.csv" "$csv/MantisType.csv" "$out" "$atlas.spriteatlas"
build/release/tools/asset_index/asset-index assets/Game
