#!/bin/sh
# run-fuzzers.sh BUILD_DIR SECONDS: runs every fuzz program of BUILD_DIR (the preset "fuzz") for
# SECONDS at once, each from its corpus in BUILD_DIR/corpus-<program>, seeded from the repository
# (a shipped save, the shipped templates, the shipped tables) and kept between runs. Prints each
# program's run count; a crash, a leak or a hang prints the program's report and fails.
set -u
build=$1 seconds=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
assets="$source/assets/Game"

# seed PROGRAM FILE...: copies the files into the program's corpus, named by their paths.
seed() {
    corpus="$build/corpus-$1"
    shift
    mkdir -p "$corpus"
    for file in "$@"; do cp "$file" "$corpus/$(echo "${file#"$source"/}" | tr / _)"; done
}
seed fuzz-save-decoder "$source/tests/data/user_save_v1.bat"
# The player record's seed is the CBOR payload of the version-1 save fixture: its envelope holds the
# 9-letter tag "UserModel", 21 bytes of header before the payload and a 4-byte checksum after it.
mkdir -p "$build/corpus-fuzz-user-model"
tail -c +22 "$source/tests/data/user_save_v1.bat" | head -c -4 >"$build/corpus-fuzz-user-model/user_save_v1.cbor"
seed fuzz-template $(find "$assets" -name '*.prefab' | sort)
seed fuzz-table $(find "$assets/Resources" -name '*.csv' | sort)

programs="fuzz-save-decoder fuzz-user-model fuzz-template fuzz-table"
for program in $programs; do
    "$build/tools/fuzz/$program" "$build/corpus-$program" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=4096 -print_final_stats=1 >"$build/$program.log" 2>&1 &
    eval "pid_$(echo "$program" | tr - _)=$!"
done
failed=0
for program in $programs; do
    eval "pid=\$pid_$(echo "$program" | tr - _)"
    if wait "$pid"; then
        runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$build/$program.log")
        echo "$program: ${runs:-no run count}"
    else
        echo "$program: FAILED (its report follows)"
        tail -n 60 "$build/$program.log"
        failed=1
    fi
done
exit $failed
