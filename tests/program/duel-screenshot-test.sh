#!/bin/sh
# duel-screenshot-test.sh MAKER PROGRAM PROBE DIR
# In a window, stepped at the fixed frame step: the market (the open shell-game stall with its red
# dot, the locked specimen stall, the duel stall), the duel entry over it (the opponent, the fighter,
# a reward cell and "start"), and a duel in progress (both duellists, both health bars). The save's
# fighter is the strong collection's best, as in the headless chain; it fells duel 2's opponent with
# its first blows, so the duel is taken as the fight opens.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: screenshot test skipped"
  exit 77
fi
rm -rf "$4"
mkdir -p "$4"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$1" "$4/save" 10 1 --strong > "$4/maker.log" 2>&1 || exit 1
cp -r "$4/save" "$4/market"
cp -r "$4/save" "$4/entry"
cp -r "$4/save" "$4/duel"
"$2" --fixed-dt --auto-enter --data-dir "$4/market" --press Market --after-press 60 --frames 3000 \
  --seed 7 --screenshot "$4/market.png" > "$4/market.log" 2>&1 || { cat "$4/market.log"; exit 1; }
"$2" --fixed-dt --auto-enter --data-dir "$4/entry" --press Market --press oneByOne --after-press 60 --frames 3000 \
  --seed 7 --screenshot "$4/entry.png" > "$4/entry.log" 2>&1 || { cat "$4/entry.log"; exit 1; }
"$2" --fixed-dt --auto-enter --data-dir "$4/duel" --press Market --press oneByOne --press start --after-press 150 \
  --frames 4000 --seed 7 --screenshot "$4/duel.png" > "$4/duel.log" 2>&1 || { cat "$4/duel.log"; exit 1; }
"$3" "$4/market.png" 200 650 E05A3A 24 || { echo "market: no shell-game stall"; exit 1; }
"$3" "$4/market.png" 450 608 F03030 24 || { echo "market: no red dot on the shell-game stall"; exit 1; }
"$3" "$4/market.png" 690 650 8B847A 24 || { echo "market: the specimen stall is not shaded as locked"; exit 1; }
"$3" "$4/market.png" 540 1130 B03A2A 24 || { echo "market: no duel stall"; exit 1; }
"$3" "$4/entry.png" 600 580 9B4FC8 24 || { echo "entry: no opponent"; exit 1; }
"$3" "$4/entry.png" 620 1300 F29A2E 24 || { echo "entry: no fighter"; exit 1; }
"$3" "$4/entry.png" 330 1020 F7CB52 24 || { echo "entry: no gold reward cell"; exit 1; }
"$3" "$4/entry.png" 540 1580 F6AD3B 24 || { echo "entry: no start button"; exit 1; }
"$3" "$4/duel.png" 560 340 9B4FC8 24 || { echo "duel: no enemy duellist"; exit 1; }
"$3" "$4/duel.png" 560 1080 F29A2E 24 || { echo "duel: no player duellist"; exit 1; }
"$3" "$4/duel.png" 300 200 D8342A 24 || { echo "duel: no enemy health bar"; exit 1; }
"$3" "$4/duel.png" 300 1720 4AC25A 24 || { echo "duel: no player health bar"; exit 1; }
exit 0
