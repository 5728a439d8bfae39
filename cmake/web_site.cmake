# The browser program's site and page, made once the program and the tests are: the site
# (build-web/site) and the one self-contained page (build-web/veldor.html), both from the
# page's files under their plain names (build-web/plain).
set(VELDOR_PLAIN_DIR ${CMAKE_BINARY_DIR}/plain)
set(VELDOR_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(VELDOR_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(VELDOR_XTERM_DIR ${VELDOR_WEB_DIR}/node_modules/@xterm/xterm)
# xterm.js's WebGL renderer, which draws the box lines and shades without seams: its ES
# module build, the smaller, made a classic script for the page.
set(VELDOR_XTERM_WEBGL ${VELDOR_WEB_DIR}/node_modules/@xterm/addon-webgl/lib/addon-webgl.mjs)
foreach(file ${VELDOR_XTERM_DIR}/lib/xterm.js ${VELDOR_XTERM_DIR}/css/xterm.css ${VELDOR_XTERM_WEBGL})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The page needs xterm.js from web/node_modules (${file} is missing): run npm ci --prefix web")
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

veldor_web_program(veldor)
set_target_properties(veldor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELDOR_PLAIN_DIR})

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

# The page's files, xterm.js, its stylesheet and its WebGL renderer beside the program,
# under their plain names.
file(GLOB page_files CONFIGURE_DEPENDS ${VELDOR_WEB_DIR}/page/*)
set(xterm_files ${VELDOR_XTERM_DIR}/lib/xterm.js ${VELDOR_XTERM_DIR}/css/xterm.css)
add_custom_command(OUTPUT ${VELDOR_PLAIN_DIR}/addon-webgl.js
  COMMAND ${VELDOR_NODE} ${VELDOR_WEB_DIR}/module_as_script.mjs ${VELDOR_XTERM_WEBGL}
          ${VELDOR_PLAIN_DIR}/addon-webgl.js WebglAddon
  DEPENDS ${VELDOR_WEB_DIR}/module_as_script.mjs ${VELDOR_XTERM_WEBGL}
  VERBATIM)
set(copied ${VELDOR_PLAIN_DIR}/addon-webgl.js)
foreach(file ${page_files} ${xterm_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${VELDOR_PLAIN_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${VELDOR_PLAIN_DIR}/${name}
    DEPENDS ${file})
  list(APPEND copied ${VELDOR_PLAIN_DIR}/${name})
endforeach()
# The site: those files under names that carry their content's hash, index.html that names
# them, and the service worker that keeps the site for a start without the network, with
# the list of the site's files and a version made of them (web/site.mjs).
add_custom_command(OUTPUT ${VELDOR_SITE_DIR}/index.html ${VELDOR_SITE_DIR}/service-worker.js
  COMMAND ${VELDOR_NODE} ${VELDOR_WEB_DIR}/site.mjs ${VELDOR_PLAIN_DIR} ${VELDOR_SITE_DIR}
          ${VELDOR_WEB_DIR}/service-worker.js
  DEPENDS ${VELDOR_WEB_DIR}/site.mjs ${VELDOR_WEB_DIR}/inline.mjs ${VELDOR_WEB_DIR}/service-worker.js
          veldor ${copied}
  COMMENT "Writing the site, its files named by their contents"
  VERBATIM)
add_custom_target(veldor_site ALL DEPENDS ${VELDOR_SITE_DIR}/index.html)

# The one file: a second link with the wasm inside the script, then every script,
# stylesheet and the icon of the page put into the page itself.
add_executable(veldor_single_file ${PROJECT_SOURCE_DIR}/src/shell/main.cpp)
target_link_libraries(veldor_single_file PRIVATE veldor_shell veldor_host)
veldor_web_program(veldor_single_file -sSINGLE_FILE=1)
set_target_properties(veldor_single_file PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/single_file OUTPUT_NAME veldor)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/veldor.html
  COMMAND ${VELDOR_NODE} ${VELDOR_WEB_DIR}/inline.mjs ${VELDOR_PLAIN_DIR}/index.html
          ${CMAKE_BINARY_DIR}/veldor.html ${CMAKE_BINARY_DIR}/single_file ${VELDOR_PLAIN_DIR}
  DEPENDS ${VELDOR_WEB_DIR}/inline.mjs veldor_single_file ${copied}
          ${CMAKE_BINARY_DIR}/single_file/veldor.js
  COMMENT "Writing veldor.html, the page with everything inside it"
  VERBATIM)
add_custom_target(veldor_html ALL DEPENDS ${CMAKE_BINARY_DIR}/veldor.html)
