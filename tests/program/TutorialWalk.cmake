# The whole tutorial played by the guide-following player, through the program, from new data
# folders: a new game's groups (reading each step 1 s, and 6 s as an unhurried player), every later
# group of the shipped Guide table from the save written where it unlocks, the same walks in a
# window with a screenshot of each group's first step, and each group's walk killed at its first
# step and started again on the same folder.
set(TUTORIAL_NEW_GAME_GROUPS 1 101 102 103 13)
# What a later group needs beyond the save at its unlock: the save maker's options, then after "--"
# the presses that open its screen. The shell game's stall is in the market, which opens two levels
# after it; the selling lesson follows the sell tip, which a hatched egg brings on a full farm.
set(TUTORIAL_GROUP_105 --full-farm -- --press AutoBreed --press Cell0 --press Brood --press cancle)
set(TUTORIAL_GROUP_107 --more-levels 2 -- --press Market --press SanXianGuiDong)

foreach(delay 1 6)
  add_test(NAME program_tutorial_new_game_delay${delay}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/tutorial-new-game-test.sh
                   $<TARGET_FILE:campaign-save-maker> $<TARGET_FILE:mantis-farm>
                   ${CMAKE_BINARY_DIR}/program-data/tutorial-new-game-${delay} ${delay})
  set_tests_properties(program_tutorial_new_game_delay${delay} PROPERTIES TIMEOUT 300)
endforeach()

file(STRINGS ${CMAKE_SOURCE_DIR}/assets/Game/Resources/CSV/Guide.csv GUIDE_FIRST_STEPS REGEX "^G[0-9]+_1,")
set(TUTORIAL_LATER_GROUPS "")
foreach(row ${GUIDE_FIRST_STEPS})
  string(REGEX REPLACE "^G([0-9]+)_1,.*" "\\1" group "${row}")
  if(NOT group IN_LIST TUTORIAL_NEW_GAME_GROUPS)
    list(APPEND TUTORIAL_LATER_GROUPS ${group})
  endif()
endforeach()

# program_tutorial_KIND_GROUP runs tutorial-KIND-test.sh on the group.
function(add_tutorial_test kind group)
  add_test(NAME program_tutorial_${kind}_${group}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/tutorial-${kind}-test.sh
                   $<TARGET_FILE:campaign-save-maker> $<TARGET_FILE:mantis-farm>
                   ${CMAKE_BINARY_DIR}/program-data/tutorial-${kind}-${group} ${group} ${TUTORIAL_GROUP_${group}})
  set_tests_properties(program_tutorial_${kind}_${group} PROPERTIES TIMEOUT 300)
endfunction()

foreach(group ${TUTORIAL_LATER_GROUPS})
  add_tutorial_test(group ${group})
endforeach()
foreach(group ${TUTORIAL_NEW_GAME_GROUPS} ${TUTORIAL_LATER_GROUPS})
  add_tutorial_test(resume ${group})
endforeach()
if(TARGET engine_sdl)
  foreach(group new ${TUTORIAL_LATER_GROUPS})
    add_tutorial_test(screenshot ${group})
    set_tests_properties(program_tutorial_screenshot_${group} PROPERTIES
                         SKIP_RETURN_CODE 77 TIMEOUT 900
                         ENVIRONMENT "PNG_NONBLANK=$<TARGET_FILE:png-nonblank>;PNG_HOLE=$<TARGET_FILE:png-hole>")
  endforeach()
endif()
