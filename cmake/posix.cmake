# What the hosts of a POSIX system share (src/platform/posix/): the program's own folder,
# starting an outside program, the signals from outside and ending as one of them, text in
# the locale's character set. A POSIX host's CMakeLists.txt includes this file and links
# veldor_posix into its veldor_host; its tests run as veldor_posix_tests.
include_guard(GLOBAL)

veldor_layer(veldor_posix platform/posix veldor_platform)

if(VELDOR_TESTS)
  file(GLOB VELDOR_POSIX_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/posix/*_test.cpp)
  add_executable(veldor_posix_tests ${VELDOR_POSIX_TESTS})
  set_target_properties(veldor_posix_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_libraries(veldor_posix_tests PRIVATE veldor_posix GTest::gtest GTest::gtest_main)
  gtest_discover_tests(veldor_posix_tests DISCOVERY_TIMEOUT 30)
endif()
