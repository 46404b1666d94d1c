# Fixed frames of the loading screen, the widget gallery, the battle demonstration and the farm
# drawn in a window match their reference pictures. Skipped without a display.
if(TARGET engine_sdl)
  add_test(NAME program_reference_frames
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/reference-frames-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-compare> ${CMAKE_CURRENT_SOURCE_DIR}/data/reference-frames
                   ${CMAKE_BINARY_DIR}/program-data/reference-frames $<TARGET_FILE:test_game_farm>)
  set_tests_properties(program_reference_frames PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
