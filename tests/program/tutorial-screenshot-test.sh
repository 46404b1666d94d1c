#!/bin/sh
# tutorial-screenshot-test.sh MAKER PROGRAM DIR GROUP [MAKER_OPTION...] [-- PROGRAM_OPTION...]
# The tutorial walk in a window at the fixed frame step, with a screenshot of each group's first
# step as the guide-following player is about to act on it: a new game's groups (GROUP "new") or a
# later group from the save the maker writes where it unlocks, as tutorial-group-test.sh plays it.
# Each group's first step is saved, and each screenshot is not blank; where the step darkens the
# mask, the hole (or the dialogue box) is brighter than the mask around it. The checkers are
# PNG_NONBLANK and PNG_HOLE (tools/pngcheck).
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "no display: tutorial screenshots skipped"
  exit 77
fi
. "$(dirname "$0")/guide-walk.sh"
begin "$@"
shift 3
group_arguments "$@"
shift "$TAKEN"
groups=$NEW_GAME_GROUPS
if [ "$GROUP" != new ]; then
  groups=$GROUP
  group_save "$GROUP"
fi
# A stalled walk ends within ten minutes at the window's pace.
walk window "$DIR/data" --fixed-dt --frames 36000 --guide-shots "$DIR/shots" "$@"
# shellcheck disable=SC2086
played window $groups

for group in $groups; do
  grep -q "截图 G${group}_1：" "$DIR/window.log" || fail "no screenshot of G${group}_1"
done
# "截图 G1_1：文件 F，对话框 X Y W H，遮罩 A" -> "F X Y W H A"
sed -n 's/.*截图 G[0-9_]*：文件 \([^，]*\)，[^ ]* \([0-9.-]*\) \([0-9.-]*\) \([0-9.-]*\) \([0-9.-]*\)，遮罩 \([0-9.]*\).*/\1 \2 \3 \4 \5 \6/p' \
  "$DIR/window.log" > "$DIR/shots.txt"
while read -r file x y w h shade; do
  "$PNG_NONBLANK" "$file" || fail "$file is blank"
  [ "$shade" = "0.00" ] || "$PNG_HOLE" "$file" "$x" "$y" "$w" "$h" || fail "$file: the hole is not brighter than the mask"
done < "$DIR/shots.txt"
exit 0
