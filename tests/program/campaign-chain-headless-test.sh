#!/bin/sh
# campaign-chain-headless-test.sh MAKER PROGRAM DATA_DIR
# The main road by scripted presses, headless, from a new game whose start guide is finished:
# the map, the route panel's start, the line-up panel's strongest line-up, the fight and the claim.
# The run ends with exit 0 (every press delivered) and no error line; the battle scene was loaded,
# and the main scene again after the claim.
rm -rf "$3"
mkdir -p "$3"
"$1" "$3/data" 0 > "$3/maker.log" 2>&1 || { cat "$3/maker.log"; exit 1; }
"$2" --headless --auto-enter --press Chapter --press StartChapter --press Formation --press OneClickBattle \
  --press ChapterMantisDialog/Close --press Fight --press GetReward --frames 6000 --seed 7 \
  --data-dir "$3/data" > "$3/run.log" 2>&1 || { cat "$3/run.log"; exit 1; }
if grep -E "\[error\]|\[exception\]|Update Exception" "$3/run.log"; then exit 1; fi
grep -q "场景加载成功：Assets/Game/Scene/BattleScene" "$3/run.log" || { echo "the battle scene was not loaded"; exit 1; }
sed -n '/pressed GetReward/,$p' "$3/run.log" | grep -q "场景加载成功：Assets/Game/Scene/MainScene" ||
  { echo "the main scene was not loaded after the claim"; exit 1; }
exit 0
