# The texts beside the program are written in UTF-8 under data/ and converted to the
# Kamenický code page (CR LF line ends) next to the built program. The converter is built
# with the program's compiler, unless the host has given one built for the build machine
# (VELDOR_CP_CONVERT).
if(NOT VELDOR_CP_CONVERT)
  add_executable(cp_convert ${PROJECT_SOURCE_DIR}/tools/cp_convert.cpp ${PROJECT_SOURCE_DIR}/src/platform/code_page.cpp)
  target_include_directories(cp_convert PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set(VELDOR_CP_CONVERT cp_convert)
endif()
set(VELDOR_TEXTS TABULKA FYZIKA EULA END)
set(VELDOR_DATA_OUTPUTS)
foreach(text ${VELDOR_TEXTS})
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${text}
    COMMAND ${VELDOR_CP_CONVERT} ${PROJECT_SOURCE_DIR}/data/${text}.txt ${PROJECT_BINARY_DIR}/${text}
    DEPENDS ${VELDOR_CP_CONVERT} ${PROJECT_SOURCE_DIR}/data/${text}.txt
    COMMENT "Converting ${text} to the Kamenický code page")
  list(APPEND VELDOR_DATA_OUTPUTS ${PROJECT_BINARY_DIR}/${text})
endforeach()
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/vgacs.com
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/vgacs.com ${PROJECT_BINARY_DIR}/vgacs.com
  DEPENDS ${PROJECT_SOURCE_DIR}/data/vgacs.com)
list(APPEND VELDOR_DATA_OUTPUTS ${PROJECT_BINARY_DIR}/vgacs.com)
add_custom_target(veldor_data ALL DEPENDS ${VELDOR_DATA_OUTPUTS})
add_dependencies(veldor veldor_data)

# The manual pages, in English and in Czech, carry the project's version and are installed
# compressed, as Debian keeps its manual pages.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(VELDOR_MANUALS veldor.1 veldor.cs.1)
set(manual_outputs)
foreach(manual ${VELDOR_MANUALS})
  configure_file(${PROJECT_SOURCE_DIR}/docs/${manual} ${PROJECT_BINARY_DIR}/${manual} @ONLY)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${manual}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_BINARY_DIR}/${manual} > ${PROJECT_BINARY_DIR}/${manual}.gz
    DEPENDS ${PROJECT_BINARY_DIR}/${manual}
    COMMENT "Compressing the manual page ${manual}")
  list(APPEND manual_outputs ${PROJECT_BINARY_DIR}/${manual}.gz)
endforeach()
add_custom_target(veldor_manual ALL DEPENDS ${manual_outputs})
