#!/bin/sh
# tutorial-new-game-test.sh MAKER PROGRAM DIR READ_DELAY
# A new game played headless by the guide-following player, reading each step READ_DELAY seconds:
# the welcome, pairing, gold, first egg and first battle groups run to their last steps, the battle
# is won and its reward claimed, with no error line and status 0. A second run on the same folder
# shows none of their steps again and keeps the level, the mantises and the gold.
. "$(dirname "$0")/guide-walk.sh"
begin "$@"

walk first "$DIR/data" --headless --read-delay "$4"
# shellcheck disable=SC2086
played first $NEW_GAME_GROUPS
grep -q "关闭 ChapterEndDialog：点击 GetReward" "$DIR/first.log" || fail "the battle's reward was not claimed"
after=$(saved "$DIR/data")
[ "$(field "$after" level)" = 2 ] || fail "the first battle was not won: $after"

walk second "$DIR/data" --headless --read-delay "$4"
if grep -E "引导步骤开始:G(1|101|102|103|13)_" "$DIR/second.log"; then fail "the second run showed the tutorial again"; fi
again=$(saved "$DIR/data")
for kept in level mantises; do
  [ "$(field "$again" $kept)" = "$(field "$after" $kept)" ] || fail "$kept not kept: $after, then $again"
done
[ "$(field "$again" gold)" -ge "$(field "$after" gold)" ] || fail "gold lost: $after, then $again"
exit 0
