# The battle demonstration scene: both line-ups standing on their grids, one hurt unit of each side
# with its hp bar, then fighting. In a window (under the X server test.sh starts) its screenshot is
# probed at the two bars while the line-ups still stand; headless it fights to the end within 3600
# frames on a fixed seed, logs the result and no error line.
if(TARGET engine_sdl)
  add_test(NAME program_battle_demo_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/battle-demo-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-nonblank> $<TARGET_FILE:png-probe>
                   ${CMAKE_BINARY_DIR}/program-data/battle-demo.png ${CMAKE_BINARY_DIR}/program-data/battle-demo)
  set_tests_properties(program_battle_demo_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

add_test(NAME program_battle_demo_headless
         COMMAND mantis-farm --headless --scene BattleDemo --frames 3600 --seed 7
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/battle-demo-headless)
set_tests_properties(program_battle_demo_headless PROPERTIES
                     PASS_REGULAR_EXPRESSION "战斗结果：(胜利|失败)"
                     FAIL_REGULAR_EXPRESSION "\\[error\\]|\\[exception\\]|Update Exception|sprite missing")
