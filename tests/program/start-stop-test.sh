#!/bin/sh
# start-stop-test.sh PROGRAM WORK_DIR CASE: prepares a start that cannot go on, runs the program
# headless with --auto-enter, and checks that it stopped with its reason (exit status 1, "启动失败",
# never the main scene) and left the backup file as it was. The reason is the text of the failed-start
# screen, which the log holds after "启动失败："; its one button ("Ok") is pressed and ends the run.
#   damaged-copies  a backup file that cannot be read and no readable main value
#   damaged-store   a damaged preference database and a backup file that cannot be read
#   unwritable      a data folder below a plain file
#   full            a data folder on a full tmpfs (skipped where no tmpfs can be mounted)
#   unreadable      a data folder the player cannot read (as root: run as the user nobody)
# and, in an installed copy of the assets ($ASSETS) whose broken table the data checker ($DATACHECK)
# also refuses, with the same text on screen (skipped when the program does not look for its assets
# beside itself):
#   broken-table    Prop.csv uses a key twice
#   short-row       Prop.csv has a row with a cell too few
#   long-row        Chapter.csv has a row with a cell too many
#   blank-row       Prop.csv has a data line of spaces
#   setting:K=V     Config.csv gives the setting K the value V
set -u
program=$1 work=$2 case=$3
if mountpoint -q "$work/data" 2>/dev/null; then umount "$work/data"; fi
rm -rf "$work"
mkdir -p "$work"
data="$work/data"
backup="$data/KEY_USER_SAVE_DATA_BACKUP.bat"
as_user=""
skip() {
    echo "$case: $1: skipped"
    exit 77
}
# table FILE SED_SCRIPT: the installed copy's FILE (under Resources/CSV), edited by the script.
table() {
    mkdir -p "$work/bin" "$work/share"
    cp "$program" "$work/bin/mantis-farm"
    program="$work/bin/mantis-farm"
    cp -rs "$ASSETS" "$work/share/mantis-farm"
    file="$work/share/mantis-farm/Resources/CSV/$1"
    rm "$file"
    sed "$2" "$ASSETS/Resources/CSV/$1" >"$file"
    cmp -s "$file" "$ASSETS/Resources/CSV/$1" && skip "the edit changed nothing in $1"
}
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
full)
    mkdir -p "$data"
    mount -t tmpfs -o size=64k tmpfs "$data" 2>/dev/null || skip "no tmpfs can be mounted here"
    head -c 1048576 /dev/zero >"$data/filler" 2>/dev/null
    ;;
unreadable)
    mkdir -p "$data"
    chmod 0300 "$data"
    if [ "$(id -u)" -eq 0 ]; then
        command -v setpriv >/dev/null || skip "no setpriv to run as another user"
        chown nobody "$data"
        as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
    fi
    ;;
broken-table) table Prop.csv '4p' ;;
short-row) table Prop.csv '4s/,[^,]*$//' ;;
long-row) table Chapter.csv '4s/$/,x/' ;;
blank-row) table Prop.csv '4a\   ' ;;
setting:*)
    setting=${case#setting:}
    table Config.csv "s/^${setting%%=*},[^,]*,/${setting%%=*},${setting#*=},/"
    ;;
esac
[ -f "$backup" ] && cp "$backup" "$work/backup-before"
$as_user "$program" --headless --frames 3000 --auto-enter --press Ok --data-dir "$data" \
    >"$work/out.log" 2>&1
status=$?
if mountpoint -q "$data" 2>/dev/null; then umount "$data"; fi
if [ -d "$work/share" ] && ! grep -q "assets: $work/share/mantis-farm" "$work/out.log"; then
    skip "this program does not look for its assets beside itself"
fi
fail() {
    echo "$case: $1"
    cat "$work/out.log"
    exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "启动失败" "$work/out.log" || fail "no reason given"
grep -q "场景加载成功" "$work/out.log" && fail "the enter button showed and was pressed"
grep -q "quit requested" "$work/out.log" || fail "the button on the failed-start screen does not quit"
if [ -f "$work/backup-before" ]; then cmp -s "$work/backup-before" "$backup" || fail "the backup file changed"; fi
# The screen's text: the failure line and the lines after it, up to the next log line.
screen=$(sed -n '/启动失败：/,$p' "$work/out.log" | sed '1!{/^\[/,$d}')
if [ -d "$work/share" ]; then
    refused=$("$DATACHECK" "$work/share/mantis-farm/Resources" 2>&1 | sed -n 's/^CSV: //p' | head -n 1)
    [ -n "$refused" ] || fail "the data checker accepts what the program refused"
    case "$screen" in
    *"$refused"*) ;;
    *) fail "the screen does not say what the data checker says: $refused" ;;
    esac
fi
case "$case" in
setting:*)
    case "$screen" in
    *"Config \"${setting%%=*}\""*) ;;
    *) fail "the screen does not name the setting" ;;
    esac
    ;;
esac
echo "$case: stopped with status 1:"
echo "$screen"
