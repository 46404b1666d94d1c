#!/bin/sh
# campaign-save-test.sh MAKER PROGRAM DATA_DIR
# A save that has won three levels boots into the main scene on level 4 without an error line.
rm -rf "$3"
mkdir -p "$3"
"$1" "$3/data" 3 | grep -q "campaign save: level 4," || { echo "the save maker did not reach level 4"; exit 1; }
"$2" --headless --auto-enter --frames 600 --seed 7 --data-dir "$3/data" > "$3/run.log" 2>&1 || { cat "$3/run.log"; exit 1; }
if grep -E "\[error\]|\[exception\]|Update Exception|sprite missing" "$3/run.log"; then exit 1; fi
grep -q "MainScene" "$3/run.log" || { echo "the main scene was not loaded"; cat "$3/run.log"; exit 1; }
exit 0
