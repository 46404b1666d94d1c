#!/bin/sh
# installed-assets-test.sh CMAKE BUILD_DIR WORK_DIR: installs the program under WORK_DIR/prefix and
# boots it headless from there, then boots a copy of the bare program from WORK_DIR/moved; prints
# the asset folder each one names and whether its start sequence finished loading.
set -eu
cmake=$1 build=$2 work=$3
rm -rf "$work"
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/moved"
cp "$work/prefix/bin/mantis-farm" "$work/moved/"
for run in prefix/bin moved; do
    printf '%s: ' "$run"
    "$work/$run/mantis-farm" --headless --frames 600 --data-dir "$work/data-${run%%/*}" 2>&1 |
        grep -E "assets: |资源加载完成" | tr '\n' ' '
    echo
done
