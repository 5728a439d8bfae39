# What Windows shows of the program and asks of it, compiled into veldor.exe: the icon
# (drawn by tools/windows_icon.sh), the version information and the application manifest
# (src/platform/windows/), with the project's version filled in.
set(veldor_resources ${PROJECT_SOURCE_DIR}/src/platform/windows)
set(VELDOR_ICON ${veldor_resources}/veldor.ico)
set(VELDOR_MANIFEST ${PROJECT_BINARY_DIR}/veldor.manifest)
# The manifest's assembly version has four parts.
set(VELDOR_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
configure_file(${veldor_resources}/veldor.manifest ${VELDOR_MANIFEST} @ONLY)
configure_file(${veldor_resources}/veldor.rc.in ${PROJECT_BINARY_DIR}/veldor.rc @ONLY)
target_sources(veldor PRIVATE ${PROJECT_BINARY_DIR}/veldor.rc)
# windres reads the icon and the manifest while it compiles: a change to either builds again.
set_source_files_properties(${PROJECT_BINARY_DIR}/veldor.rc TARGET_DIRECTORY veldor PROPERTIES
  OBJECT_DEPENDS "${VELDOR_ICON};${VELDOR_MANIFEST}")
