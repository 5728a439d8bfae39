# The browser build (emcmake cmake), set up before anything is made: the program as
# WebAssembly for a web page, the in-process tests built the same way and run under node
# (GoogleTest from its sources: cmake/googletest_from_source.cmake). src/platform/web/
# makes the host, its tests, the site (build-web/site) and the one self-contained page
# (build-web/veldor.html) (cmake/web_site.cmake), and the browser tests
# (cmake/web_tests.cmake).

# A debug build's wasm is ten times the size; the page ships the Release one.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "The build type" FORCE)
endif()

# node runs the tests and the build's own tools (the code page converter). emcmake asks it
# for an option node 20 no longer has; emscripten 3.1.6's glue code needs node's own fetch
# off.
find_program(VELDOR_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELDOR_NODE} --no-experimental-fetch)

# Debian's emscripten finds the JavaScript parser it optimises the glue code with among
# Debian's node modules only when told where they are.
find_path(VELDOR_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(VELDOR_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${VELDOR_NODE_MODULES})
endif()

# Faults travel as C++ exceptions, which emscripten leaves off unless asked. The
# JavaScript-based ones are caught across an Asyncify suspension; wasm exceptions together
# with Asyncify break binaryen 108.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The fuzz targets need libFuzzer, which runs only where clang builds for the machine itself.
set(VELDOR_FUZZ OFF)

# The browser tests run under node whether or not the in-process tests are built.
enable_testing()
