# A fresh data folder: a new game enters the main scene, the tutorial's first step shows, and a minute
# under it logs no error line.
add_test(NAME program_tutorial_headless
         COMMAND mantis-farm --headless --auto-enter --frames 3600 --seed 7
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/tutorial)
set_tests_properties(program_tutorial_headless PROPERTIES
                     FIXTURES_REQUIRED program_tutorial_fresh
                     PASS_REGULAR_EXPRESSION "引导步骤开始:G1_1"
                     FAIL_REGULAR_EXPRESSION "\\[error\\]")
add_test(NAME program_tutorial_fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/program-data/tutorial)
set_tests_properties(program_tutorial_fresh_data PROPERTIES FIXTURES_SETUP program_tutorial_fresh)
