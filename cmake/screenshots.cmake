# The README's pictures: the program's own screen memory after a scripted key sequence,
# written as SVG. `cmake --build build --target screenshots` writes them again under docs/.
add_executable(veldor_screenshot ${PROJECT_SOURCE_DIR}/tools/screenshot.cpp)
target_link_libraries(veldor_screenshot PRIVATE veldor_menus)
set(VELDOR_TO_KRUH "{Enter}{Down}{Enter}{Down}{Down}{Enter}{Down}{Down}{Down}{Down}{Down}")
add_custom_target(screenshots
  COMMAND veldor_screenshot ${PROJECT_SOURCE_DIR}/docs/menus.svg "${VELDOR_TO_KRUH}"
  COMMAND veldor_screenshot ${PROJECT_SOURCE_DIR}/docs/circle.svg
          "${VELDOR_TO_KRUH}{Enter}s{Enter}1{Enter}10{Enter}"
  COMMAND veldor_screenshot ${PROJECT_SOURCE_DIR}/docs/long_division.svg
          "{Enter}{Enter}{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}75284{Enter}23{Enter}"
  DEPENDS veldor_screenshot
  COMMENT "Writing the pictures of the README under docs/"
  VERBATIM)
