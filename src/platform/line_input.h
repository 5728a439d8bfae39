// Keyboard line input with echo at the cursor, the way the PC console collects a line:
//   a character of code 32 or more is appended and echoed while the line holds fewer than
//     126 characters;
//   Backspace or Ctrl-S removes the last character, Esc or Ctrl-A the whole line;
//   Ctrl-D brings back the next character of the previous line, Ctrl-F all the rest of it;
//   Enter ends the line and moves the cursor to the start of the next row;
//   every other control character is ignored. An extended key arrives as 0 (ignored) and
//   then its scan code, which is typed like a letter (Up types "H").
#pragma once

#include <string>

namespace veldor {

inline constexpr std::size_t kLineLimit = 126;

// Reads one line and returns it without its line end. A host is told where the line
// starts (a screen note), so that what is typed is not read back to a listener.
std::string ReadLine();

}  // namespace veldor
