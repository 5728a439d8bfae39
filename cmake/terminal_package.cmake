# Installed, the program lies in bin/ and its files in share/veldor/, which the program
# finds as ../share/veldor from its own directory.
include(GNUInstallDirs)
install(TARGETS veldor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM VELDOR_TEXTS PREPEND ${PROJECT_BINARY_DIR}/ OUTPUT_VARIABLE VELDOR_TEXT_FILES)
install(FILES ${VELDOR_TEXT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/veldor)
install(PROGRAMS ${PROJECT_BINARY_DIR}/vgacs.com DESTINATION ${CMAKE_INSTALL_DATADIR}/veldor)
install(FILES ${PROJECT_BINARY_DIR}/veldor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The Debian package: `cpack -G DEB` in the build directory makes veldor_<version>_<arch>.deb
# with everything above under /usr.
set(CPACK_PACKAGE_NAME veldor)
set(CPACK_PACKAGE_VENDOR "Tým VELDOR")
set(CPACK_PACKAGE_CONTACT "Tým VELDOR <veldor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school aid for mathematics and physics (pupils of 11 to 15)")
set(CPACK_PACKAGE_DESCRIPTION
    "VELDOR (školní pomůcka z matematiky a fyziky) solves the tedious exercises of mathematics and physics and shows the working the way pupils learn it by hand: long division in columns, fractions, factorisations, equations, plane figures and solids, unit conversions, the formulas of mechanics and electricity. A full-screen Czech program for an 80 x 25 colour terminal, driven by the keyboard through cascading menus.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libncursesw6, libtinfo6")
endif()
include(CPack)
