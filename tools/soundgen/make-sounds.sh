#!/usr/bin/env bash
# Builds soundgen, writes the sounds into assets/Game/Sound and turns the music into OGG (sox).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset release --target soundgen >/dev/null
out=assets/Game/Sound
mkdir -p "$out" "$out/Combat"
build/release/tools/soundgen/soundgen "$out"
sox "$out/MainBgm.wav" -C 3 "$out/MainBgm.ogg"
rm "$out/MainBgm.wav"
