# veldor_layer(NAME FOLDER LAYER...): a layer of the program, a library of the sources of
# src/FOLDER that links only the layers below it. A layer sees the headers of its own folder
# and of the layers it links, each through an include root of its own in the build tree,
# so an include that points up fails to build.
function(veldor_layer name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  # Left out: the tests and benchmarks beside the sources, and the entry point (the
  # program's).
  list(FILTER sources EXCLUDE REGEX "(_test|_bench|/main)\\.cpp$")
  add_library(${name} STATIC ${sources})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(header_name ${header} NAME)
    # A link where the file system has them; elsewhere a copy that CMake renews whenever
    # the header changes.
    file(CREATE_LINK ${header} ${root}/${folder}/${header_name} RESULT failed SYMBOLIC)
    if(failed)
      configure_file(${header} ${root}/${folder}/${header_name} COPYONLY)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
