# The tools that run during the Windows cross build are built for the build machine, with
# its own compiler, so that the build needs no emulator: the code page converter of the
# texts.
find_program(VELDOR_BUILD_CXX NAMES c++ g++ clang++ REQUIRED)
set(VELDOR_CP_CONVERT ${CMAKE_BINARY_DIR}/tools/cp_convert)
add_custom_command(
  OUTPUT ${VELDOR_CP_CONVERT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tools
  COMMAND ${VELDOR_BUILD_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR}/src
          ${PROJECT_SOURCE_DIR}/tools/cp_convert.cpp ${PROJECT_SOURCE_DIR}/src/platform/code_page.cpp
          -o ${VELDOR_CP_CONVERT}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/cp_convert.cpp ${PROJECT_SOURCE_DIR}/src/platform/code_page.cpp
          ${PROJECT_SOURCE_DIR}/src/platform/code_page.h
  COMMENT "Building the code page converter for the build machine"
  VERBATIM)
