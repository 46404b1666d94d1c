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
