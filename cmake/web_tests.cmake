# The browser end-to-end tests. The terminal build makes veldor_reference, which prints the
# terminal's screen after a key script; the web build runs the chromium suite under
# web/tests/ against the site and the single file, comparing the page's screen with it.
if(EMSCRIPTEN)
  set(VELDOR_NATIVE_BUILD ${CMAKE_CURRENT_SOURCE_DIR}/build CACHE PATH
      "The terminal build whose veldor_reference the browser tests compare the page with")
  find_program(NODE_PROGRAM node)
  if(NOT NODE_PROGRAM)
    message(WARNING "node not found: the browser tests are left out.")
    return()
  endif()
  file(GLOB VELDOR_BROWSER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/tests/*.test.mjs)
  enable_testing()
  add_test(NAME browser_e2e COMMAND ${NODE_PROGRAM} --test --test-concurrency=1 ${VELDOR_BROWSER_TESTS})
  set_tests_properties(browser_e2e PROPERTIES
    LABELS e2e
    TIMEOUT 600
    ENVIRONMENT "VELDOR_WEB_BUILD=${CMAKE_CURRENT_BINARY_DIR};VELDOR_REFERENCE=${VELDOR_NATIVE_BUILD}/veldor_reference")
  # The page's own helpers under node, without a browser (web/tests/unit/, which the browser
  # suite's glob leaves out).
  file(GLOB VELDOR_PAGE_UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/tests/unit/*.test.mjs)
  add_test(NAME page_unit COMMAND ${NODE_PROGRAM} --test ${VELDOR_PAGE_UNIT_TESTS})
elseif(TARGET veldor_e2e)
  add_executable(veldor_reference tests/e2e/reference/veldor_reference.cpp tests/e2e/pty_terminal.cpp)
  target_include_directories(veldor_reference PRIVATE ${VTERM_INCLUDE_DIR} tests tests/e2e)
  target_link_libraries(veldor_reference PRIVATE veldor_platform ${VTERM_LIBRARY} GTest::gtest util)
  target_compile_definitions(veldor_reference PRIVATE VELDOR_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(veldor_reference veldor veldor_data)
endif()
