# GoogleTest is optional. Without it the suite still builds and installs;
# every GoogleTest executable (each target handed to gtest_discover_tests)
# is left out of the build, and configuring says so once.
find_package(GTest QUIET)
if(GTest_FOUND)
  include(GoogleTest)
  set(LAB_HAVE_GTEST TRUE)
else()
  message(STATUS "GoogleTest not found: the tests are not built (Debian: libgtest-dev libgmock-dev)")
  set(LAB_HAVE_GTEST FALSE)
  # Stand-ins, so that the test targets can be declared as usual; nothing
  # builds them.
  add_library(GTest::gtest INTERFACE IMPORTED)
  add_library(GTest::gtest_main INTERFACE IMPORTED)
  function(gtest_discover_tests target)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endfunction()
endif()
