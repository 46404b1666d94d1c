# The combat framework's demonstration scene. In a window (under the X server test.sh starts) its
# screenshot, some seconds into the first round, shows something and misses no sprite. Headless,
# a minute of play on a fixed seed must bring a round to a real win or loss without an error line;
# a round that runs to the time limit ("平局") fails the test by name.
if(TARGET engine_sdl)
  add_test(NAME program_combat_demo_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/combat-demo-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-nonblank> ${CMAKE_BINARY_DIR}/program-data/combat-demo.png
                   ${CMAKE_BINARY_DIR}/program-data/combat-demo)
  set_tests_properties(program_combat_demo_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

add_test(NAME program_combat_demo_headless
         COMMAND mantis-farm --headless --scene CombatDemo --frames 3600 --seed 7
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/combat-demo-headless)
set_tests_properties(program_combat_demo_headless PROPERTIES
                     PASS_REGULAR_EXPRESSION "回合结束：(胜利|失败)"
                     FAIL_REGULAR_EXPRESSION "\\[error\\]|\\[exception\\]|Update Exception|sprite missing|平局")
