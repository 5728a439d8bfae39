# The page's tests, run by node in the browser build (from src/platform/web/). The chromium
# suite under web/tests/, run against the site and the single file, compares the page's
# screen with the terminal build's, whose veldor_reference prints the terminal's screen
# after a key script. The site is tried behind Debian's nginx too, where there is one.
set(VELDOR_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "The terminal build whose veldor_reference the browser tests compare the page with")
if(NOT EXISTS ${VELDOR_NATIVE_BUILD}/veldor_reference)
  message(WARNING "${VELDOR_NATIVE_BUILD}/veldor_reference is missing, and the browser tests fail "
          "without it. Build it with: cmake -S ${PROJECT_SOURCE_DIR} -B ${VELDOR_NATIVE_BUILD} && "
          "cmake --build ${VELDOR_NATIVE_BUILD} --target veldor_reference (Debian: libvterm-dev), or name "
          "another terminal build with -DVELDOR_NATIVE_BUILD=<folder>")
endif()
find_program(VELDOR_NGINX nginx PATHS /usr/sbin /usr/local/sbin NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELDOR_NGINX)
  message(WARNING "nginx not found: the browser tests leave out the site behind nginx (Debian: nginx)")
  set(VELDOR_NGINX "")
endif()
file(GLOB VELDOR_BROWSER_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/tests/*.test.mjs)
# Run against the site and the single file, the suite takes over ten minutes on a busy machine.
add_test(NAME browser_e2e COMMAND ${VELDOR_NODE} --test --test-concurrency=1 ${VELDOR_BROWSER_TESTS}
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(browser_e2e PROPERTIES
  LABELS e2e
  TIMEOUT 1200
  ENVIRONMENT "VELDOR_WEB_BUILD=${PROJECT_BINARY_DIR};VELDOR_REFERENCE=${VELDOR_NATIVE_BUILD}/veldor_reference;VELDOR_NGINX=${VELDOR_NGINX}")
# The page's own helpers under node, without a browser (web/tests/unit/, which the browser
# suite's glob leaves out).
file(GLOB VELDOR_PAGE_UNIT_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/tests/unit/*.test.mjs)
add_test(NAME page_unit COMMAND ${VELDOR_NODE} --test ${VELDOR_PAGE_UNIT_TESTS}
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
