#!/bin/sh
# battle-demo-test.sh PROGRAM CHECKER PROBE PNG DATA_DIR
# The battle demonstration in a window, at a fixed frame step: the line-ups and their hp bars are
# drawn, no sprite is missing, and the two hurt units' bars show their camp's fill colour.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: battle demo screenshot skipped"
  exit 77
fi
rm -rf "$4" "$5"
mkdir -p "$5"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --scene BattleDemo --frames 90 --fixed-dt --seed 7 --data-dir "$5" \
  --screenshot "$4" > "$5/run.log" 2>&1 || { cat "$5/run.log"; exit 1; }
if grep -q "sprite missing" "$5/run.log"; then
  grep "sprite missing" "$5/run.log"
  exit 1
fi
"$2" "$4" || exit 1
"$3" "$4" 60 1035 3FD24A 16 || exit 1   # the hurt player unit's bar: tiao_pic_8
"$3" "$4" 401 469 E8412F 16 || exit 1   # the hurt boss's bar: tiao_pic_1
"$3" "$4" 241 1035 3FD24A 16 && exit 1  # an unhurt unit's bar stays hidden
exit 0
