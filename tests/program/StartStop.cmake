# A start that cannot go on shows its reason, never the enter button, writes no copy of the save and
# ends with status 1: damaged save copies, a damaged settings store, a data folder that cannot be
# written, and a broken table in an installed copy of the assets.
foreach(case damaged-copies damaged-store unwritable broken-table)
  add_test(NAME program_start_stops_${case}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/start-stop-test.sh $<TARGET_FILE:mantis-farm>
                   ${CMAKE_BINARY_DIR}/program-data/start-stop-${case} ${case})
  set_tests_properties(program_start_stops_${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                       ENVIRONMENT "ASSETS=${MANTIS_ASSET_DIR}")
endforeach()
