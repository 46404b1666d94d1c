#!/bin/sh
# reference-frames-test.sh PROGRAM COMPARE REFERENCE_DIR DATA_DIR SAVE_WRITER [--record]
# Fixed frames drawn in a window at a fixed frame step and seed (the loading screen, the widget
# gallery, a battle frame, the main scene's farm from the farm tests' prepared save, written by
# SAVE_WRITER) match the reference pictures in REFERENCE_DIR within a small per-pixel tolerance, so
# a faster drawing path still draws the same image. --record writes the references.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: reference frames skipped"
  exit 77
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
rm -rf "$4"
mkdir -p "$4"
status=0
frame() {  # NAME ARGS...: draws one frame and compares (or records) it
  name=$1
  shift
  mkdir -p "$DATA/$name"
  "$PROGRAM" "$@" --fixed-dt --seed 7 --data-dir "$DATA/$name" --screenshot "$DATA/$name.png" \
    > "$DATA/$name.log" 2>&1 || { cat "$DATA/$name.log"; status=1; return; }
  if [ "$RECORD" = "--record" ]; then
    cp "$DATA/$name.png" "$REFERENCES/$name.png"
    return
  fi
  "$COMPARE" "$DATA/$name.png" "$REFERENCES/$name.png" 24 0.002 || status=1
}
PROGRAM=$1 COMPARE=$2 REFERENCES=$3 DATA=$4 SAVE_WRITER=$5 RECORD=$6
frame loading --frames 4
frame widget-gallery --scene WidgetDemo --frames 120
frame battle --scene BattleDemo --frames 90
# Six dressed mantises with their badges, coins and a ready egg, once the training event shown on
# entering is closed.
mkdir -p "$DATA/farm"
if MANTIS_FARM_SAVE_OUT="$DATA/farm/KEY_USER_SAVE_DATA_BACKUP.bat" "$SAVE_WRITER" \
  --gtest_filter=FarmPreparedSaveTest.* > "$DATA/farm-save.log" 2>&1; then
  frame farm --auto-enter --press Close --after-press 600
else
  cat "$DATA/farm-save.log"
  status=1
fi
exit $status
