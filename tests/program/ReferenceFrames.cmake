# Fixed frames of the loading screen, the widget gallery and the battle demonstration drawn in a
# window match their reference pictures. Skipped without a display.
if(TARGET engine_sdl)
  add_test(NAME program_reference_frames
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/reference-frames-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-compare> ${CMAKE_CURRENT_SOURCE_DIR}/data/reference-frames
                   ${CMAKE_BINARY_DIR}/program-data/reference-frames)
  set_tests_properties(program_reference_frames PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()
