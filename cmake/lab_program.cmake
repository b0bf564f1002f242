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
  target_link_libraries(${routines} PUBLIC console catalogue numbers ${ARG_LIBRARIES})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${routines})
  # The launcher, the manual and the install take the programs from here.
  set_property(GLOBAL APPEND PROPERTY LAB_PROGRAMS ${name})

  if(ARG_TESTS)
    lab_test(${name}_test SOURCES ${ARG_TESTS} LIBRARIES ${routines} console_testing)
    # Black-box tests run the built program itself.
    add_dependencies(${name}_test ${name})
    target_compile_definitions(${name}_test PRIVATE LAB_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  endif()
endfunction()
