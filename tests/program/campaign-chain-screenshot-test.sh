#!/bin/sh
# campaign-chain-screenshot-test.sh MAKER PROGRAM CHECKER PROBE DIR
# The main road by scripted presses in a window at the fixed frame step, each run stopped a fixed
# number of frames after its last press: the map with the route panel, the line-up panel over the
# battle after "OneClickBattle", the result dialog after the fight, and the map over the main scene
# after the claim. Every frame is not blank, names no missing sprite, and is probed at the current
# and passed points, the start and claim buttons, a placed cell and a reward cell.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: campaign chain screenshots skipped"
  exit 77
fi
PROGRAM=$2
CHECKER=$3
PROBE=$4
DIR=$5
rm -rf "$DIR"
mkdir -p "$DIR"
"$1" "$DIR/save" 0 > "$DIR/maker.log" 2>&1 || { cat "$DIR/maker.log"; exit 1; }

# shot NAME FRAMES_AFTER PRESS...: one run from a copy of the new game, saved as DIR/NAME.png.
shot() {
  name=$1
  after=$2
  shift 2
  rm -rf "$DIR/$name"
  cp -r "$DIR/save" "$DIR/$name"
  presses=""
  for press in "$@"; do presses="$presses --press $press"; done
  # shellcheck disable=SC2086
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$PROGRAM" --auto-enter $presses --after-press "$after" \
    --frames 6000 --fixed-dt --seed 7 --data-dir "$DIR/$name" --screenshot "$DIR/$name.png" \
    > "$DIR/$name.log" 2>&1 || { cat "$DIR/$name.log"; exit 1; }
  if grep -E "sprite missing|\[error\]|\[exception\]|Update Exception" "$DIR/$name.log"; then exit 1; fi
  "$CHECKER" "$DIR/$name.png" || exit 1
}
probe() {
  "$PROBE" "$@" || { echo "probe $*"; exit 1; }
}
TO_LINE_UP="Chapter StartChapter Formation OneClickBattle"
TO_FIGHT="$TO_LINE_UP ChapterMantisDialog/Close Fight"

shot campaign_chain_map 90 Chapter
probe "$DIR/campaign_chain_map.png" 210 1030 F8D182 40  # level 1, the current point, fading
probe "$DIR/campaign_chain_map.png" 840 810 9A9A9A 24   # level 3, locked
probe "$DIR/campaign_chain_map.png" 540 1400 F6AE3D 24  # "StartChapter"

# shellcheck disable=SC2086
shot campaign_chain_lineup 60 $TO_LINE_UP
probe "$DIR/campaign_chain_lineup.png" 140 476 6F9450 24   # the placed mark of the strongest
probe "$DIR/campaign_chain_lineup.png" 140 420 5DBB4A 32   # its portrait
probe "$DIR/campaign_chain_lineup.png" 140 660 413531 24   # an empty cell
probe "$DIR/campaign_chain_lineup.png" 280 1736 F6AD3B 24  # "OneClickBattle"

# shellcheck disable=SC2086
shot campaign_chain_result 600 $TO_FIGHT
probe "$DIR/campaign_chain_result.png" 340 1420 F6AD3B 24  # "GetReward"
probe "$DIR/campaign_chain_result.png" 284 1200 FBE28A 32  # the gold reward cell

# shellcheck disable=SC2086
shot campaign_chain_back 180 $TO_FIGHT GetReward
probe "$DIR/campaign_chain_back.png" 210 1030 F2B233 24  # level 1, passed
probe "$DIR/campaign_chain_back.png" 840 810 9A9A9A 24   # level 3, still locked
probe "$DIR/campaign_chain_back.png" 540 1400 F6AE3D 24  # "StartChapter" of level 2
exit 0
