# The campaign save maker writes a data folder whose player has won the first levels; the game
# then boots from it and enters the main scene on the saved level with no error line.
add_executable(campaign-save-maker ${CMAKE_CURRENT_SOURCE_DIR}/program/CampaignSaveMaker.cpp)
target_link_libraries(campaign-save-maker PRIVATE test_support)
target_compile_options(campaign-save-maker PRIVATE ${MANTIS_WARNINGS})
add_test(NAME program_campaign_save
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/program/campaign-save-test.sh $<TARGET_FILE:campaign-save-maker>
                 $<TARGET_FILE:mantis-farm> ${CMAKE_BINARY_DIR}/program-data/campaign-save)
set_tests_properties(program_campaign_save PROPERTIES TIMEOUT 120)
