// Cutting the blanks around the text of a screen row, so that a row compares with the text a
// test expects however wide its window is.
#pragma once

#include <string>

namespace veldor {

// The text without its trailing blanks.
inline std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The text without blanks at either end.
inline std::string Trim(std::string text) {
  text = TrimRight(std::move(text));
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace veldor
