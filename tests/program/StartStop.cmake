# A start that cannot go on shows its reason with one button that quits, never the enter button,
# writes no copy of the save and ends with status 1: damaged save copies, a damaged settings store, a
# data folder that cannot be written, read or filled, and an installed copy of the assets with a
# broken table, which the data checker refuses with the same text.
foreach(case damaged-copies damaged-store unwritable full unreadable broken-table short-row long-row blank-row)
  add_test(NAME program_start_stops_${case}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/start-stop-test.sh $<TARGET_FILE:mantis-farm>
                   ${CMAKE_BINARY_DIR}/program-data/start-stop-${case} ${case})
  set_tests_properties(program_start_stops_${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                       ENVIRONMENT "ASSETS=${MANTIS_ASSET_DIR};DATACHECK=$<TARGET_FILE:datacheck>")
endforeach()

# Every setting the new game reads, each in turn given a value of the wrong form: the new game cannot
# be built, and the start stops naming the setting (and what the data checker says of it).
foreach(setting StartGold=3.99 StartGameLevelID=1.5 MaxHunger=1000x EventPointMax=five EventPointCD=30m
                EventTriggerCD=600s ButterflyOutputTime=5min CardDrawMaxCount=3.0 CardDrawCDTime=4h)
  string(REGEX REPLACE "=.*" "" key ${setting})
  add_test(NAME program_start_stops_bad_setting_${key}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/start-stop-test.sh $<TARGET_FILE:mantis-farm>
                   ${CMAKE_BINARY_DIR}/program-data/start-stop-setting-${key} setting:${setting})
  set_tests_properties(program_start_stops_bad_setting_${key} PROPERTIES
                       SKIP_RETURN_CODE 77 TIMEOUT 120
                       ENVIRONMENT "ASSETS=${MANTIS_ASSET_DIR};DATACHECK=$<TARGET_FILE:datacheck>")
endforeach()
