# GoogleTest for a cross build (the browser's, Windows'): Debian ships it compiled only for
# the build machine, so it is built from the sources Debian ships beside it (googletest,
# which libgtest-dev brings) with the cross compiler and the flags set so far. Its targets
# are named GTest::gtest and GTest::gtest_main, as the installed ones.
set(VELDOR_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for the tests of a cross build")
if(VELDOR_TESTS AND EXISTS ${VELDOR_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VELDOR_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set(GTest_FOUND TRUE)
endif()
