# The battle demonstration: the current level's battle reached through the chapter battle scene,
# "Fight" pressed by the scripted press. In a window (under the X server test.sh starts) frame 600 is
# probed while the fight runs; headless the battle is fought to its result line with no error line.
if(TARGET engine_sdl)
  add_test(NAME program_battle_demo_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/battle-demo-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-nonblank> $<TARGET_FILE:png-probe>
                   ${CMAKE_BINARY_DIR}/program-data/battle-demo.png ${CMAKE_BINARY_DIR}/program-data/battle-demo)
  set_tests_properties(program_battle_demo_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

add_test(NAME program_battle_demo_headless
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/battle-demo-headless-test.sh $<TARGET_FILE:mantis-farm>
                 ${CMAKE_BINARY_DIR}/program-data/battle-demo-headless)
set_tests_properties(program_battle_demo_headless PROPERTIES TIMEOUT 120)
