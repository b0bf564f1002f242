# lab_test(<name> SOURCES <files...> LIBRARIES <libs...>)
#
# One GoogleTest executable, build/tests/<name>, linked with GTest's main
# after the libraries; CTest runs each of its tests on its own.
function(lab_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name})
endfunction()
