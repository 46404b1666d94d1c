# The mantis display kit's gallery: skeletal mantises of six species idling, a world skeleton under
# the camera, portraits, talent icons, reward cells and a button for each popup. In a window (under
# the X server test.sh starts) its screenshot is probed at two skeletons; headless it runs 400
# frames without an error line.
if(TARGET engine_sdl)
  add_test(NAME program_mantis_kit_demo_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/mantis-kit-demo-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-nonblank> $<TARGET_FILE:png-probe>
                   ${CMAKE_BINARY_DIR}/program-data/mantis-kit-demo.png
                   ${CMAKE_BINARY_DIR}/program-data/mantis-kit-demo)
  set_tests_properties(program_mantis_kit_demo_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

add_test(NAME program_mantis_kit_demo_headless
         COMMAND mantis-farm --headless --scene MantisKitDemo --frames 400 --seed 7
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/mantis-kit-demo-headless)
set_tests_properties(program_mantis_kit_demo_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]|\\[exception\\]|Update Exception|sprite missing")
