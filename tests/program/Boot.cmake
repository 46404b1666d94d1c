# The program boots the start scene headless and runs the start sequence to the enter button; with
# --auto-enter it goes on into the main scene.
add_test(NAME program_boot_to_enter_button
         COMMAND mantis-farm --headless --frames 600 --data-dir ${CMAKE_BINARY_DIR}/program-data/boot)
set_tests_properties(program_boot_to_enter_button PROPERTIES
                     PASS_REGULAR_EXPRESSION "资源加载完成"
                     FAIL_REGULAR_EXPRESSION "场景加载成功")

add_test(NAME program_boot_auto_enter
         COMMAND mantis-farm --headless --frames 600 --auto-enter --scene MainScene
                 --data-dir ${CMAKE_BINARY_DIR}/program-data/enter)
set_tests_properties(program_boot_auto_enter PROPERTIES
                     PASS_REGULAR_EXPRESSION "资源加载完成.*场景加载成功：Assets/Game/Scene/MainScene")

# A bad flag is a usage error: exit code 2.
add_test(NAME program_bad_flag COMMAND sh -c "$<TARGET_FILE:mantis-farm> --no-such-flag; test $? -eq 2")
