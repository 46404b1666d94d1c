#!/bin/sh
# tutorial-group-test.sh MAKER PROGRAM DIR GROUP [MAKER_OPTION...] [-- PROGRAM_OPTION...]
# A later tutorial group, played headless by the guide-following player from the save the maker
# writes where the group unlocks (with the maker's options; the program's options, such as the
# presses that open the group's screen, after "--"): it runs to its last step with no error line.
. "$(dirname "$0")/guide-walk.sh"
begin "$@"
shift 3
group_arguments "$@"
shift "$TAKEN"
group_save "$GROUP"
walk group "$DIR/data" --headless "$@"
played group "$GROUP"
exit 0
