# The Windows build under wine, from the terminal build (src/platform/terminal/), whose
# pseudo-terminal harness drives wine's console: its end-to-end tests beside the terminal
# build's screens (one ctest, label wine) and its benchmarks. Both need the
# Windows build folder, given as -DVELDOR_WINDOWS_BUILD=<folder> (relative to the source
# folder or absolute), and wine on the PATH.
set(VELDOR_WINDOWS_BUILD "" CACHE PATH "A Windows build folder (with veldor.exe) to test under wine")
if(NOT VELDOR_WINDOWS_BUILD)
  return()
endif()
get_filename_component(veldor_windows_build ${VELDOR_WINDOWS_BUILD} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
find_program(VELDOR_WINE wine)
if(NOT VELDOR_WINE)
  message(WARNING "wine not found (Debian: wine wine64): the Windows build is not tested.")
  return()
endif()
if(NOT (VTERM_INCLUDE_DIR AND VTERM_LIBRARY AND GTest_FOUND))
  message(WARNING "The Windows build is tested from a terminal build with libvterm and GoogleTest only.")
  return()
endif()

set(veldor_wine_folder ${PROJECT_SOURCE_DIR}/tests/e2e/wine)
add_library(veldor_wine_harness STATIC
  ${PROJECT_SOURCE_DIR}/tests/e2e/pty_terminal.cpp ${PROJECT_SOURCE_DIR}/tests/e2e/leaf_walk.cpp
  ${veldor_wine_folder}/wine_prefix.cpp ${veldor_wine_folder}/pc_screen.cpp)
target_include_directories(veldor_wine_harness PUBLIC ${VTERM_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}/tests
  ${PROJECT_SOURCE_DIR}/tests/e2e ${veldor_wine_folder})
target_link_libraries(veldor_wine_harness PUBLIC veldor_menus ${VTERM_LIBRARY} GTest::gtest util)
target_compile_definitions(veldor_wine_harness PUBLIC VELDOR_BINARY_DIR="${PROJECT_BINARY_DIR}"
  VELDOR_WINE="${VELDOR_WINE}" VELDOR_WINDOWS_BUILD="${veldor_windows_build}")
add_dependencies(veldor_wine_harness veldor veldor_data)

if(VELDOR_TESTS)
  add_executable(veldor_wine_e2e ${veldor_wine_folder}/wine_e2e_test.cpp)
  target_link_libraries(veldor_wine_e2e PRIVATE veldor_wine_harness)
  # One registration for the whole binary: its tests share one wine prefix, made at its start.
  add_test(NAME wine_e2e COMMAND veldor_wine_e2e)
  set_tests_properties(wine_e2e PROPERTIES LABELS wine TIMEOUT 600)
endif()

find_program(MINGW_STRIP x86_64-w64-mingw32-strip)
if(VELDOR_BENCH AND benchmark_FOUND AND MINGW_STRIP)
  add_executable(veldor_windows_bench ${PROJECT_SOURCE_DIR}/bench/wine/windows_bench.cpp)
  target_link_libraries(veldor_windows_bench PRIVATE veldor_wine_harness benchmark::benchmark)
  target_compile_definitions(veldor_windows_bench PRIVATE VELDOR_MINGW_STRIP="${MINGW_STRIP}")
endif()
