#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when some are missing (clang with
# libFuzzer and the sanitizer runtimes, and llvm's symbolizer for their reports, build the fuzzers).
# As root it runs apt-get itself; otherwise it prints the one line to run and stops.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libmuparser-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-wqy-microhei
  xvfb xauth python3
  clang libclang-rt-dev llvm
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Some packages are missing. Run this once, then start again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
