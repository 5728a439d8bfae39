# The Windows zip: `cpack -G ZIP` in the build directory makes
# veldor-<version>-windows-x86_64.zip with one folder holding veldor.exe (stripped), its
# texts beside it (where the program looks for them), and the texts for people in the form
# Windows editors read (UTF-8 with a byte order mark, CR LF): a short read-me in Czech,
# ČTIMNE.txt with the version, the table of quantities to open and print, TABULKA.txt
# (the program's own TABULKA is in its code page, with its stand-ins), and the licence,
# LICENSE.txt, which a double-click opens. Each source, its name in the zip, and whether
# it is the table.
set(VELDOR_TEXTS_FOR_PEOPLE)
foreach(text "docs/ČTIMNE.txt ČTIMNE.txt OFF" "data/TABULKA.txt TABULKA.txt ON" "LICENSE LICENSE.txt OFF")
  separate_arguments(text)
  list(GET text 0 source)
  list(GET text 1 text_name)
  list(GET text 2 table)
  set(output ${PROJECT_BINARY_DIR}/${text_name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/${source} -DOUTPUT=${output}
            -DVERSION=${PROJECT_VERSION} -DTABLE=${table} -P ${CMAKE_CURRENT_LIST_DIR}/text_for_windows.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} ${CMAKE_CURRENT_LIST_DIR}/text_for_windows.cmake
    COMMENT "Writing ${text_name} for Windows editors"
    VERBATIM)
  list(APPEND VELDOR_TEXTS_FOR_PEOPLE ${output})
endforeach()
add_custom_target(veldor_texts_for_people ALL DEPENDS ${VELDOR_TEXTS_FOR_PEOPLE})

install(TARGETS veldor RUNTIME DESTINATION .)
list(TRANSFORM VELDOR_TEXTS PREPEND ${PROJECT_BINARY_DIR}/ OUTPUT_VARIABLE VELDOR_TEXT_FILES)
install(FILES ${VELDOR_TEXT_FILES} ${VELDOR_TEXTS_FOR_PEOPLE} DESTINATION .)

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
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/windows_zip_test.sh ${CMAKE_CPACK_COMMAND}
                   ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} veldor-${PROJECT_VERSION}-windows-x86_64
                   ${CMAKE_OBJDUMP} ${CMAKE_RC_COMPILER}
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endif()
