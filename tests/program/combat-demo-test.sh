#!/bin/sh
# combat-demo-test.sh PROGRAM CHECKER PNG DATA_DIR
# The combat demonstration in a window at a fixed frame step, some seconds into its first round:
# the picture shows something and no sprite of the arena, the units or their effects is missing.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: combat demo screenshot skipped"
  exit 77
fi
rm -rf "$3" "$4"
mkdir -p "$4"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$1" --scene CombatDemo --frames 420 --fixed-dt --seed 7 --data-dir "$4" \
  --screenshot "$3" > "$4/run.log" 2>&1 || { cat "$4/run.log"; exit 1; }
if grep -q "sprite missing" "$4/run.log"; then
  grep "sprite missing" "$4/run.log"
  exit 1
fi
exec "$2" "$3"
