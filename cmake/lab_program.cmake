# lab_program(<name> SOURCES <files...> [LIBRARIES <libs...>] [TESTS <files...>])
#
# A program of the suite: its routines go into a library <name>_routines so
# that its test can drive them on a script device; main.cpp becomes
# build/bin/<name>; the tests become one GoogleTest executable under CTest.
function(lab_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;TESTS" ${ARGN})
  set(routines ${name}_routines)
  add_library(${routines} STATIC ${ARG_SOURCES})
  target_include_directories(${routines} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${routines} PUBLIC console ${ARG_LIBRARIES})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${routines})

  if(ARG_TESTS)
    add_executable(${name}_test ${ARG_TESTS})
    target_link_libraries(${name}_test PRIVATE ${routines} console_testing GTest::gtest_main)
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Black-box tests run the built program itself.
    add_dependencies(${name}_test ${name})
    target_compile_definitions(${name}_test PRIVATE LAB_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    gtest_discover_tests(${name}_test)
  endif()
endfunction()
