#!/bin/sh
# farm-intrusion-test.sh PROGRAM SAVE_WRITER DATA_DIR
# Headless from the prepared farm save (intrusions open): 9000 frames at seed 5 start an intrusion
# and write no error line.
rm -rf "$3"
mkdir -p "$3"
MANTIS_FARM_SAVE_OUT="$3/KEY_USER_SAVE_DATA_BACKUP.bat" "$2" --gtest_filter=FarmPreparedSaveTest.* > "$3/save.log" 2>&1 ||
  { cat "$3/save.log"; exit 1; }
"$1" --headless --auto-enter --frames 9000 --seed 5 --data-dir "$3" > "$3/run.log" 2>&1 || { tail -50 "$3/run.log"; exit 1; }
# The prepared save is the backup file, so the start reports reading it; nothing else may.
errors=$(grep "\[error\]" "$3/run.log" | grep -v "备份存档")
if [ -n "$errors" ]; then
  echo "$errors"
  exit 1
fi
grep -q "StartIntrusion" "$3/run.log" || { echo "no intrusion started"; exit 1; }
exit 0
