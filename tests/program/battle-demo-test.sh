#!/bin/sh
# battle-demo-test.sh PROGRAM CHECKER PROBE PNG DATA_DIR
# The battle demonstration in a window, through the chapter battle scene, at a fixed frame step:
# "Fight" is pressed with real pointer events and frame 600 shows the fight under way. The frame is
# not blank, no sprite is missing, the field shows at the player's side and the speed button (shown
# once the fight starts) at its place.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: battle demo screenshot skipped"
  exit 77
fi
rm -rf "$4" "$5"
mkdir -p "$5"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --scene BattleDemo --press Fight --frames 600 --fixed-dt --seed 7 \
  --data-dir "$5" --screenshot "$4" > "$5/run.log" 2>&1 || { cat "$5/run.log"; exit 1; }
if grep -q "sprite missing" "$5/run.log"; then
  grep "sprite missing" "$5/run.log"
  exit 1
fi
grep -q "pressed Fight" "$5/run.log" || { echo "Fight was not pressed"; exit 1; }
if grep -q "战斗结果" "$5/run.log"; then
  echo "the battle was over before frame 600"
  exit 1
fi
"$2" "$4" || exit 1
"$3" "$4" 80 1880 7FAF5A 24 || exit 1  # the field below the player's line-up
"$3" "$4" 980 1700 F0C04A 24 || exit 1  # the speed button's rim
exit 0
