#!/bin/sh
# reference-frames-test.sh PROGRAM COMPARE REFERENCE_DIR DATA_DIR [--record]
# Fixed frames drawn in a window at a fixed frame step and seed (the loading screen, the widget
# gallery, a battle frame) match the reference pictures in REFERENCE_DIR within a small per-pixel
# tolerance, so a faster drawing path still draws the same image. --record writes the references.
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
PROGRAM=$1 COMPARE=$2 REFERENCES=$3 DATA=$4 RECORD=$5
frame loading --frames 4
frame widget-gallery --scene WidgetDemo --frames 120
frame battle --scene BattleDemo --frames 90
exit $status
