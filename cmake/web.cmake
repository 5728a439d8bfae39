# The browser build (emcmake cmake): the program as WebAssembly for a web page, the
# in-process tests built the same way and run under node (GoogleTest from its sources:
# cmake/googletest_from_source.cmake), the site (build-web/site) and
# the one self-contained page (build-web/veldor.html). Included by every build; it acts
# only under emscripten.
if(NOT EMSCRIPTEN)
  return()
endif()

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

# The benchmarks measure the terminal host.
set(VELDOR_BENCH OFF)

set(VELDOR_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(VELDOR_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(VELDOR_XTERM_DIR ${VELDOR_WEB_DIR}/node_modules/@xterm/xterm)
foreach(file lib/xterm.js css/xterm.css)
  if(NOT EXISTS ${VELDOR_XTERM_DIR}/${file})
    message(FATAL_ERROR "The page needs xterm.js from web/node_modules (${VELDOR_XTERM_DIR}/${file} is missing): run npm ci --prefix web")
  endif()
endforeach()
if(NOT EXISTS ${VELDOR_WEB_DIR}/page/index.html)
  message(FATAL_ERROR "The page is missing: ${VELDOR_WEB_DIR}/page/index.html")
endif()

# The program's link: a module the page creates with createVeldor(), Asyncify so that a
# key read waits for the page's next input without blocking the browser, the texts inside
# the module (emscripten puts them in its script) in the folder the program looks in
# first. A key read deep in the menus keeps a few kilobytes of wasm locals while it waits.
function(veldor_web_program target)
  set(texts)
  foreach(text ${VELDOR_TEXTS})
    # SHELL: keeps the repeated option, which CMake would otherwise merge.
    list(APPEND texts "SHELL:--embed-file ${CMAKE_BINARY_DIR}/${text}@/${text}")
  endforeach()
  target_link_options(${target} PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sMODULARIZE=1 -sEXPORT_NAME=createVeldor ${texts} ${ARGN})
  list(TRANSFORM VELDOR_TEXTS PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE text_files)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${text_files})
  add_dependencies(${target} veldor_data)
endfunction()

# The rest needs the program's targets: it runs once the top-level file is read.
function(veldor_web_site)
  veldor_web_program(veldor)
  set_target_properties(veldor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELDOR_SITE_DIR})

  # The build's own tools and the tests run under node to their end, their output flushed:
  # the tools and the in-process tests on the real file system, the out-of-memory tests
  # on emscripten's own, where GoogleTest can catch standard error in a file.
  foreach(program cp_convert veldor_screenshot veldor_tests veldor_oom_tests veldor_web_tests)
    if(TARGET ${program})
      target_link_options(${program} PRIVATE -sEXIT_RUNTIME=1)
    endif()
  endforeach()
  foreach(program cp_convert veldor_screenshot veldor_tests)
    if(TARGET ${program})
      target_link_options(${program} PRIVATE -sNODERAWFS=1)
    endif()
  endforeach()

  # The site: the page's files, xterm.js and its stylesheet beside the program.
  file(GLOB page_files CONFIGURE_DEPENDS ${VELDOR_WEB_DIR}/page/*)
  set(xterm_files ${VELDOR_XTERM_DIR}/lib/xterm.js ${VELDOR_XTERM_DIR}/css/xterm.css)
  set(copied)
  foreach(file ${page_files} ${xterm_files})
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${VELDOR_SITE_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${VELDOR_SITE_DIR}/${name}
      DEPENDS ${file})
    list(APPEND copied ${VELDOR_SITE_DIR}/${name})
  endforeach()
  add_custom_target(veldor_site ALL DEPENDS ${copied})

  # The one file: a second link with the wasm inside the script, then every script,
  # stylesheet and the icon of the page put into the page itself.
  add_executable(veldor_single_file src/shell/main.cpp)
  target_link_libraries(veldor_single_file PRIVATE veldor_shell veldor_host)
  veldor_web_program(veldor_single_file -sSINGLE_FILE=1)
  set_target_properties(veldor_single_file PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/single_file OUTPUT_NAME veldor)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/veldor.html
    COMMAND ${VELDOR_NODE} ${VELDOR_WEB_DIR}/inline.mjs ${VELDOR_SITE_DIR}/index.html
            ${CMAKE_BINARY_DIR}/veldor.html ${CMAKE_BINARY_DIR}/single_file ${VELDOR_SITE_DIR}
    DEPENDS ${VELDOR_WEB_DIR}/inline.mjs veldor_single_file veldor_site ${copied}
            ${CMAKE_BINARY_DIR}/single_file/veldor.js
    COMMENT "Writing veldor.html, the page with everything inside it"
    VERBATIM)
  add_custom_target(veldor_html ALL DEPENDS ${CMAKE_BINARY_DIR}/veldor.html)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL veldor_web_site)
