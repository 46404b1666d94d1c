# The widget gallery scene drawn in a window (under the X server test.sh starts): the screenshot
# shows something and every sprite of the gallery is found. Skipped without a display.
if(TARGET engine_sdl)
  add_test(NAME program_widget_demo_screenshot
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/widget-demo-test.sh $<TARGET_FILE:mantis-farm>
                   $<TARGET_FILE:png-nonblank> ${CMAKE_BINARY_DIR}/program-data/widget-demo.png
                   ${CMAKE_BINARY_DIR}/program-data/widget-demo)
  set_tests_properties(program_widget_demo_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# Headless, the gallery runs its widgets for a few seconds without an error.
add_test(NAME program_widget_demo_headless
         COMMAND mantis-farm --headless --scene WidgetDemo --frames 400
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/widget-demo-headless)
set_tests_properties(program_widget_demo_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]|\\[exception\\]|Update Exception")
