# guide-walk.sh: the steps the tutorial walk tests share. Each test starts with "begin MAKER
# PROGRAM DIR": the campaign save maker, the program and the test's folder (made anew).
GUIDE_TABLE="$(dirname "$0")/../../assets/Game/Resources/CSV/Guide.csv"
NEW_GAME_GROUPS="1 101 102 103 13"

begin() {
  MAKER=$1
  PROGRAM=$2
  DIR=$3
  rm -rf "$DIR"
  mkdir -p "$DIR"
}

fail() {
  echo "$*"
  exit 1
}

# clean LOG: the log holds no error line.
clean() {
  if grep -E "\[error\]|\[exception\]|Update Exception|sprite missing" "$1"; then fail "$1 logged errors"; fi
}

# walk NAME DATA OPTION...: the guide-following player on the data folder, logged to DIR/NAME.log;
# a non-zero status or an error line fails the test.
walk() {
  name=$1
  data=$2
  shift 2
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$PROGRAM" --auto-enter --follow-guide --frames 200000 \
    --seed 7 --data-dir "$data" "$@" > "$DIR/$name.log" 2>&1
  status=$?
  clean "$DIR/$name.log"
  [ "$status" -eq 0 ] || { tail -20 "$DIR/$name.log"; fail "$name: status $status"; }
}

# last_step GROUP: the id of the group's last step in the shipped Guide table.
last_step() {
  awk -F, -v group="$1" '$2 == group { step = $1 } END { print step }' "$GUIDE_TABLE"
}

# played NAME GROUP...: run NAME showed each group's last step, and the save holds them finished.
played() {
  name=$1
  shift
  progress=$(saved "$DIR/data")
  for group in "$@"; do
    step=$(last_step "$group")
    grep -q "引导步骤开始:$step " "$DIR/$name.log" || fail "$name: step $step never showed"
    echo " $progress " | grep -q "finished.* $group " || fail "$name: group $group is not finished: $progress"
  done
}

# saved DATA: the progress the data folder holds, as the save maker reads it.
saved() {
  "$MAKER" "$1" --show 2>> "$DIR/show.log" | grep "^campaign save:"
}

# field LINE NAME: a number of the save maker's progress line ("level 2, ..." -> field LINE level).
field() {
  echo "$1" | sed -n "s/.* $2 \([0-9-]*\).*/\1/p"
}

# group_arguments GROUP [MAKER_OPTION...] [-- PROGRAM_OPTION...]: the group (into GROUP) and the
# save maker's options for its save (into MAKER_OPTIONS); TAKEN counts the arguments to shift off,
# "--" included, leaving the program's options.
group_arguments() {
  GROUP=$1
  shift
  MAKER_OPTIONS=""
  TAKEN=1
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    MAKER_OPTIONS="$MAKER_OPTIONS $1"
    TAKEN=$((TAKEN + 1))
    shift
  done
  if [ "$1" = "--" ]; then TAKEN=$((TAKEN + 1)); fi
}

# group_save GROUP: the save the maker writes in DIR/data where the group unlocks.
group_save() {
  # shellcheck disable=SC2086
  "$MAKER" "$DIR/data" --guide-group "$1" $MAKER_OPTIONS > "$DIR/maker.log" 2>&1 || { cat "$DIR/maker.log"; exit 1; }
}
