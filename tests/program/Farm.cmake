# A fresh data folder: the program enters the main scene, builds the farm and lives a minute on it
# without an error line.
add_test(NAME program_farm_headless
         COMMAND mantis-farm --headless --auto-enter --frames 3600 --seed 3
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/farm)
set_tests_properties(program_farm_headless PROPERTIES
                     FIXTURES_REQUIRED program_farm_fresh
                     PASS_REGULAR_EXPRESSION "场景加载成功：Assets/Game/Scene/MainScene.*FinishSaunter"
                     FAIL_REGULAR_EXPRESSION "\\[error\\]")
add_test(NAME program_farm_fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/program-data/farm)
set_tests_properties(program_farm_fresh_data PROPERTIES FIXTURES_SETUP program_farm_fresh)

# In a window, from a prepared save (written by the farm tests' save builder) at the fixed frame step.
if(TARGET engine_sdl)
  add_test(NAME program_farm_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/farm-screenshot-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:test_game_farm> $<TARGET_FILE:png-nonblank>
                   ${CMAKE_BINARY_DIR}/program-data/farm.png ${CMAKE_BINARY_DIR}/program-data/farm-screenshot)
  set_tests_properties(program_farm_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()

# Headless from the prepared save, where intrusions are open: an intrusion starts within the run and
# nothing logs an error.
add_test(NAME program_farm_intrusion_headless
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/farm-intrusion-test.sh $<TARGET_FILE:mantis-farm>
                 $<TARGET_FILE:test_game_farm> ${CMAKE_BINARY_DIR}/program-data/farm-intrusion)
set_tests_properties(program_farm_intrusion_headless PROPERTIES TIMEOUT 300)
