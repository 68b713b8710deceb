# Run once under node (tools/test-web.sh). The machine's files are the test's
# own; the placeholder recitations are the host build's.
set_target_properties(rafilon_test_support rafilon_tests PROPERTIES EXCLUDE_FROM_ALL ON)
target_link_options(rafilon_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=node -sEXIT_RUNTIME=1)
target_compile_definitions(rafilon_tests PRIVATE
  RAFILON_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RAFILON_BUILD_DIR="${RAFILON_HOST_BUILD}")
