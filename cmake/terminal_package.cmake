# Installed, the program lies in bin/ and its files in share/veldor/, which the program
# finds as ../share/veldor from its own directory; the desktop's menu entry and its icon,
# the manual pages in English and Czech, the licence and the changelog beside them.
include(GNUInstallDirs)
install(TARGETS veldor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM VELDOR_TEXTS PREPEND ${PROJECT_BINARY_DIR}/ OUTPUT_VARIABLE VELDOR_TEXT_FILES)
install(FILES ${VELDOR_TEXT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/veldor)
install(PROGRAMS ${PROJECT_BINARY_DIR}/vgacs.com DESTINATION ${CMAKE_INSTALL_DATADIR}/veldor)
install(FILES ${PROJECT_BINARY_DIR}/veldor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/veldor.cs.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1
        RENAME veldor.1.gz)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The menu entry opens the program in a terminal; its icon is the one drawing at the
# theme's sizes (tools/desktop_icons.sh) and, scalable, the page's own picture.
set(terminal_dir ${PROJECT_SOURCE_DIR}/src/platform/terminal)
install(FILES ${terminal_dir}/veldor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${terminal_dir}/icons/veldor-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME veldor.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/web/page/favicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME veldor.svg)

# The changelog, in Debian's form, compressed as Debian keeps it. Its latest entry is the
# release being built: a new version in project() needs its entry first.
set(changelog ${PROJECT_SOURCE_DIR}/docs/changelog)
file(STRINGS ${changelog} latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^veldor \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "docs/changelog begins with \"${latest}\": add the entry of veldor ${PROJECT_VERSION} at its top")
endif()
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${changelog} > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the changelog")
add_custom_target(veldor_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The program installed carries no .comment section (the compilers' names and versions,
# which say nothing to a user and which Debian's packages leave out); the package's is
# stripped of its symbols too (CPACK_STRIP_FILES).
if(CMAKE_OBJCOPY)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veldor\" COMMAND_ERROR_IS_FATAL ANY)")
endif()

# The Debian package: `cpack -G DEB` in the build directory makes veldor_<version>_<arch>.deb
# with everything above under /usr.
set(CPACK_PACKAGE_NAME veldor)
set(CPACK_PACKAGE_VENDOR "Tým VELDOR")
set(CPACK_PACKAGE_CONTACT "Tým VELDOR <veldor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school aid for mathematics and physics (pupils of 11 to 15)")
# Debian shows the description as it is written: lines under 80 columns, a line of one
# "." between paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "VELDOR (školní pomůcka z matematiky a fyziky) solves the tedious exercises"
  "of mathematics and physics and shows the working the way pupils learn it by"
  "hand: long division in columns, fractions, factorisations, equations, plane"
  "figures and solids, unit conversions, the formulas of mechanics and"
  "electricity."
  "."
  "A full-screen Czech program for an 80 x 25 colour terminal, driven by the"
  "keyboard through cascading menus.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package's files as root's, and its folders' and files' modes as Debian's.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # What dpkg-shlibdeps finds on Debian 12 for the libraries the program links, so that
  # a build configured before dpkg-dev was installed still names the versions it needs.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36), libncursesw6 (>= 6), libtinfo6 (>= 6)")
endif()
include(CPack)
