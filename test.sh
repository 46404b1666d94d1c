#!/usr/bin/env bash
# Sets up what is missing, then builds the release and the sanitizer presets and runs the whole
# test suite in both, then builds the fuzz programs (clang) and runs each for 60 s from its corpus
# (a crash fails). Window tests run under a virtual X server when no display is present.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh

run_ctest() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$1"
  else
    ctest --preset "$1"
  fi
}

for preset in release asan; do
  echo "==== $preset: configure and build"
  cmake --preset "$preset" -DMANTIS_BUILD_TESTS=ON >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  echo "==== $preset: tests"
  run_ctest "$preset"
done

echo "==== fuzz: configure, build and run every fuzz program for 60 s"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
tools/fuzz/run-fuzzers.sh build/fuzz 60
