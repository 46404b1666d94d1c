#!/bin/sh
# duel-chain-test.sh MAKER PROGRAM DIR
# A save past level 10 with one duel won by the strongest of a strong collection: Market, oneByOne,
# start, the duel won, GetReward, and the main scene again with the market and the duel entry on the
# next duel, without an error line.
rm -rf "$3"
mkdir -p "$3"
"$1" "$3/data" 10 1 --strong 2> "$3/maker.log" | grep -q "campaign save: level 11, duel 20002" || { echo "the save maker did not win ten levels and a duel"; exit 1; }
"$2" --headless --auto-enter --data-dir "$3/data" --press Market --press oneByOne --press start --press GetReward \
  --after-press 120 --frames 6000 --seed 7 > "$3/run.log" 2>&1 || { cat "$3/run.log"; exit 1; }
if grep -E "\[error\]|\[exception\]|Update Exception|sprite missing" "$3/run.log"; then exit 1; fi
# The lines that matter, in their order: the duel loaded, the claim, the market and the duel entry
# over the main scene.
grep -E "场景加载成功|pressed|创建界面:Dialog/(Market|OneByOne)" "$3/run.log" > "$3/steps.log"
tail -n 4 "$3/steps.log" | tr '\n' ' ' | grep -q "pressed GetReward.*MarketDialog.*OneByOneDialog.*MainScene" ||
  { echo "no market and duel entry over the main scene after the claim"; cat "$3/steps.log"; exit 1; }
grep -A1 "pressed start" "$3/steps.log" | grep -q "PkScene" || { echo "the duel scene was not loaded"; cat "$3/steps.log"; exit 1; }
# The claim moved the player on to the third duel, and the run saved it (the maker, given no level
# to win, prints the saved progress).
"$1" "$3/data" 0 2>> "$3/maker.log" | grep -q "campaign save: level 11, duel 20003" ||
  { echo "the duel was not won and saved: the duel entry is not on the next duel"; exit 1; }
exit 0
