# The main road by scripted presses from a new game: headless it ends with every press delivered
# and no error line; in a window (under the X server test.sh starts) the map, the line-up panel,
# the result and the map back over the main scene are saved and probed.
add_test(NAME program_campaign_chain_headless
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/campaign-chain-headless-test.sh
                 $<TARGET_FILE:campaign-save-maker> $<TARGET_FILE:mantis-farm>
                 ${CMAKE_BINARY_DIR}/program-data/campaign-chain-headless)
set_tests_properties(program_campaign_chain_headless PROPERTIES TIMEOUT 300)
if(TARGET engine_sdl)
  add_test(NAME program_campaign_chain_screenshots
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/campaign-chain-screenshot-test.sh
                   $<TARGET_FILE:campaign-save-maker> $<TARGET_FILE:mantis-farm> $<TARGET_FILE:png-nonblank>
                   $<TARGET_FILE:png-probe> ${CMAKE_BINARY_DIR}/program-data/campaign-chain)
  set_tests_properties(program_campaign_chain_screenshots PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()
