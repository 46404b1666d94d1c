#!/bin/sh
# start-stop-test.sh PROGRAM WORK_DIR CASE: prepares a start that cannot go on, runs the program
# headless with --auto-enter, and checks that it stopped with its reason (exit status 1, "启动失败",
# never the main scene) and left the backup file as it was.
#   damaged-copies  a backup file that cannot be read and no readable main value
#   damaged-store   a damaged preference database and a backup file that cannot be read
#   unwritable      a data folder below a plain file
#   broken-table    an installed copy of the assets ($ASSETS) whose Prop.csv uses a key twice
#                   (skipped when the program does not look for its assets beside itself)
set -u
program=$1 work=$2 case=$3
rm -rf "$work"
mkdir -p "$work"
data="$work/data"
backup="$data/KEY_USER_SAVE_DATA_BACKUP.bat"
case "$case" in
damaged-copies | damaged-store)
    mkdir -p "$data"
    printf 'MFSV broken' >"$backup"
    [ "$case" = damaged-store ] && head -c 8192 /dev/zero | tr '\0' 'Z' >"$data/prefs.db"
    ;;
unwritable)
    printf 'x' >"$work/file"
    data="$work/file/below"
    ;;
broken-table)
    mkdir -p "$work/bin" "$work/share"
    cp "$program" "$work/bin/mantis-farm"
    program="$work/bin/mantis-farm"
    cp -rs "$ASSETS" "$work/share/mantis-farm"
    prop="$work/share/mantis-farm/Resources/CSV/Prop.csv"
    rm "$prop"
    sed '4p' "$ASSETS/Resources/CSV/Prop.csv" >"$prop"
    ;;
esac
[ -f "$backup" ] && cp "$backup" "$work/backup-before"
"$program" --headless --frames 300 --auto-enter --data-dir "$data" >"$work/out.log" 2>&1
status=$?
if [ "$case" = broken-table ] && ! grep -q "assets: $work/share/mantis-farm" "$work/out.log"; then
    echo "this program does not look for its assets beside itself: skipped"
    exit 77
fi
fail() {
    echo "$case: $1"
    cat "$work/out.log"
    exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "启动失败" "$work/out.log" || fail "no reason given"
grep -q "场景加载成功" "$work/out.log" && fail "the enter button showed and was pressed"
if [ -f "$work/backup-before" ]; then cmp -s "$work/backup-before" "$backup" || fail "the backup file changed"; fi
echo "$case: stopped with status 1"
