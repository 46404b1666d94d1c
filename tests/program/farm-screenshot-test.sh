#!/bin/sh
# farm-screenshot-test.sh PROGRAM SAVE_WRITER CHECKER PNG DATA_DIR
# The main scene's farm in a window from a prepared save, at the fixed frame step: six dressed
# mantises with their badges, coins and a ready egg; the frame is not blank and no sprite is missing.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: farm screenshot skipped"
  exit 77
fi
rm -rf "$4" "$5"
mkdir -p "$5"
MANTIS_FARM_SAVE_OUT="$5/KEY_USER_SAVE_DATA_BACKUP.bat" "$2" --gtest_filter=FarmPreparedSaveTest.* > "$5/save.log" 2>&1 ||
  { cat "$5/save.log"; exit 1; }
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --auto-enter --frames 1500 --fixed-dt --seed 5 --data-dir "$5" \
  --screenshot "$4" > "$5/run.log" 2>&1 || { cat "$5/run.log"; exit 1; }
if grep -q "sprite missing" "$5/run.log"; then
  grep "sprite missing" "$5/run.log"
  exit 1
fi
"$3" "$4" || exit 1
exit 0
