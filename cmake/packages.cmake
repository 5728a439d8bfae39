# The packages the tests and benchmarks need, each looked for once.

# libvterm, a terminal emulator, reads the program's output in the end-to-end tests and
# benchmarks, which run the terminal build; a cross build has none of them.
if(NOT CMAKE_CROSSCOMPILING)
  find_path(VTERM_INCLUDE_DIR vterm.h)
  find_library(VTERM_LIBRARY vterm)
endif()

# A missing package leaves a group of tests out; say so, so that a shorter test run does not
# pass for the whole one. `bash .ci/run` installs them all on Debian.
if((VELDOR_TESTS OR VELDOR_BENCH) AND NOT GTest_FOUND)
  find_package(GTest QUIET)
endif()
if(VELDOR_TESTS AND NOT GTest_FOUND)
  message(WARNING "GoogleTest not found (Debian: libgtest-dev libgmock-dev): no tests are built.")
  set(VELDOR_TESTS OFF)
endif()
if(VELDOR_TESTS AND NOT CMAKE_CROSSCOMPILING AND NOT (VTERM_INCLUDE_DIR AND VTERM_LIBRARY))
  message(WARNING "libvterm not found (Debian: libvterm-dev): the end-to-end tests are left out.")
endif()
if(VELDOR_BENCH)
  # A cross build finds a Google Benchmark built for its own system, which Debian has none
  # of: it goes without, unwarned.
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND AND NOT CMAKE_CROSSCOMPILING)
    message(WARNING "Google Benchmark not found (Debian: libbenchmark-dev): no benchmarks are built.")
  elseif(NOT (VTERM_INCLUDE_DIR AND VTERM_LIBRARY AND GTest_FOUND))
    message(WARNING "libvterm or GoogleTest not found (Debian: libvterm-dev libgtest-dev): the session benchmark is left out.")
  endif()
endif()

if(VELDOR_TESTS)
  enable_testing()
  include(GoogleTest)
endif()
