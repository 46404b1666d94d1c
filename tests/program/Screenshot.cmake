# The program in a window (under the X server test.sh starts) draws the start scene and writes a
# screenshot that shows something. Skipped without a display.
if(TARGET engine_sdl)
  add_test(NAME program_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/screenshot-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-nonblank> ${CMAKE_BINARY_DIR}/program-data/screenshot.png
                   ${CMAKE_BINARY_DIR}/program-data/screenshot)
  set_tests_properties(program_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# The loading screen drawn in a window: its bar early, its enter button once loaded.
if(TARGET engine_sdl)
  add_test(NAME program_loading_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/loading-screenshot-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-probe> ${CMAKE_BINARY_DIR}/program-data/loading-screenshot)
  set_tests_properties(program_loading_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

