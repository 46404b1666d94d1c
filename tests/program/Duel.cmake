# The duel through the program's own presses: from a save that has won ten levels and one duel with
# the best of a strong collection, the market, the duel entry, the duel scene won, the result's claim
# and back to the main scene with the market and the duel entry open on the next duel, headless; in a window the market, the duel entry and a duel in
# progress are drawn (skipped without a display).
add_test(NAME program_duel_chain
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/duel-chain-test.sh $<TARGET_FILE:campaign-save-maker>
                 $<TARGET_FILE:mantis-farm> ${CMAKE_BINARY_DIR}/program-data/duel-chain)
set_tests_properties(program_duel_chain PROPERTIES TIMEOUT 180)
if(TARGET engine_sdl)
  add_test(NAME program_duel_screenshots
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/duel-screenshot-test.sh $<TARGET_FILE:campaign-save-maker>
                   $<TARGET_FILE:mantis-farm> $<TARGET_FILE:png-probe> ${CMAKE_BINARY_DIR}/program-data/duel-screenshots)
  set_tests_properties(program_duel_screenshots PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()
