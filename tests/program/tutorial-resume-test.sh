#!/bin/sh
# tutorial-resume-test.sh MAKER PROGRAM DIR GROUP [MAKER_OPTION...] [-- PROGRAM_OPTION...]
# The guide-following player's walk killed (no quit, no last save) as the group's first step shows,
# then started again on the same folder: it goes on from the first step of a group the save holds
# unfinished, and the tutorial still finishes. A new game's group is walked from a new game, a
# later one from the save the maker writes where it unlocks. The player reads each step 6 s, so a
# new game's walk spans the game's minute save tick and the kill finds progress saved mid-tutorial.
. "$(dirname "$0")/guide-walk.sh"
begin "$@"
shift 3
group_arguments "$@"
shift "$TAKEN"
groups=$GROUP
if echo " $NEW_GAME_GROUPS " | grep -q " $GROUP "; then
  groups=$NEW_GAME_GROUPS
else
  group_save "$GROUP"
fi

# The program writes into a pipe that is read line by line, so it is killed within a few frames.
mkfifo "$DIR/log.pipe"
"$PROGRAM" --headless --auto-enter --follow-guide --read-delay 6 --frames 200000 --seed 7 --data-dir "$DIR/data" \
  "$@" > "$DIR/log.pipe" 2>&1 &
pid=$!
tee "$DIR/killed.log" < "$DIR/log.pipe" | grep -q -m1 "引导步骤开始:G${GROUP}_1 "
kill -9 "$pid" 2> /dev/null
wait "$pid"
status=$?
[ "$status" -gt 128 ] || fail "the walk ended (status $status) before G${GROUP}_1 showed"
clean "$DIR/killed.log"

killed=$(saved "$DIR/data")
walk resumed "$DIR/data" --headless --read-delay 6 "$@"
# A start forgets the step under way (the finished groups are kept), so the walk goes on from the
# first step of a group not finished.
first=$(grep -m1 -o "引导步骤开始:G[0-9]*_[0-9]*" "$DIR/resumed.log" | sed 's/.*://')
case "$first" in G*_1) ;; *) fail "the walk did not go on from a group's first step but from $first ($killed)" ;; esac
first_group=$(echo "$first" | sed 's/G\([0-9]*\)_1/\1/')
if echo " $killed " | grep -q "finished.* $first_group "; then fail "finished group $first_group came again ($killed)"; fi
cat "$DIR/killed.log" "$DIR/resumed.log" > "$DIR/walk.log"
# shellcheck disable=SC2086
played walk $groups
exit 0
