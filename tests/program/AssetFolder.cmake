# Installed (cmake --install), the program finds its assets beside itself in <prefix>/share; a bare
# copy of it elsewhere falls back to the folder it was built from. Both finish loading.
add_test(NAME program_finds_its_assets_installed_or_moved
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/installed-assets-test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                 ${CMAKE_BINARY_DIR}/program-data/assets)
set_tests_properties(program_finds_its_assets_installed_or_moved PROPERTIES
                     PASS_REGULAR_EXPRESSION "prefix/bin: [^\n]*assets: [^ ]*/program-data/assets/prefix/share/mantis-farm [^\n]*资源加载完成[^\n]*\nmoved: [^\n]*assets: ${MANTIS_ASSET_DIR} [^\n]*资源加载完成")
