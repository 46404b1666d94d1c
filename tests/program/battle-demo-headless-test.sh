#!/bin/sh
# battle-demo-headless-test.sh PROGRAM DATA_DIR
# The battle demonstration headless, through the chapter battle scene: "Fight" is pressed and the
# battle is fought to its end well within the run, whose log holds the battle's result line (won or
# lost); the run ends with exit 0 and logs no error, exception or "Update Exception" line. The
# preload of talent skills that do not ship yet is the one error left.
rm -rf "$2"
mkdir -p "$2"
"$1" --headless --scene BattleDemo --press Fight --frames 3600 --seed 7 --data-dir "$2" > "$2/run.log" 2>&1 ||
  { cat "$2/run.log"; exit 1; }
grep -q "OnClick OnClick OnClick Fight" "$2/run.log" || { echo "Fight was not pressed"; exit 1; }
grep -E "战斗结果：(胜利|失败)" "$2/run.log" || { echo "no result line: the battle did not end"; exit 1; }
if grep -E "\[error\]|\[exception\]|Update Exception" "$2/run.log" |
   grep -v "资源加载失败 key：Assets/Game/Common/Data/Skill/Skill_Talent"; then
  exit 1
fi
exit 0
