# The Windows zip: `cpack -G ZIP` in the build directory makes
# veldor-<version>-windows-x86_64.zip with one folder holding veldor.exe (stripped), its
# texts beside it (where the program looks for them), the licence and a short read-me in
# Czech, ČTIMNE.txt, in the form Windows editors read (UTF-8 with a byte order mark, CR LF).
set(VELDOR_README_CS ${CMAKE_CURRENT_BINARY_DIR}/ČTIMNE.txt)
add_custom_command(
  OUTPUT ${VELDOR_README_CS}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/docs/ČTIMNE.txt -DOUTPUT=${VELDOR_README_CS}
          -P ${CMAKE_CURRENT_LIST_DIR}/text_for_windows.cmake
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/ČTIMNE.txt ${CMAKE_CURRENT_LIST_DIR}/text_for_windows.cmake
  COMMENT "Writing the Czech read-me for Windows"
  VERBATIM)
add_custom_target(veldor_readme_cs ALL DEPENDS ${VELDOR_README_CS})

install(TARGETS veldor RUNTIME DESTINATION .)
list(TRANSFORM VELDOR_TEXTS PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE VELDOR_TEXT_FILES)
install(FILES ${VELDOR_TEXT_FILES} LICENSE ${VELDOR_README_CS} DESTINATION .)

set(CPACK_PACKAGE_NAME veldor)
set(CPACK_PACKAGE_VENDOR "Tým VELDOR")
set(CPACK_PACKAGE_CONTACT "Tým VELDOR <veldor@example.org>")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME veldor-${PROJECT_VERSION}-windows-x86_64)
# Unpacked, the zip gives one folder of that name with everything in it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(VELDOR_TESTS)
  # The zip as a teacher gets it: its files, the read-me's form, a program that needs only
  # the DLLs of Windows itself.
  add_test(NAME windows_zip
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows_zip_test.sh ${CMAKE_CPACK_COMMAND}
                   ${CMAKE_CURRENT_BINARY_DIR} veldor-${PROJECT_VERSION}-windows-x86_64 ${CMAKE_OBJDUMP})
endif()
