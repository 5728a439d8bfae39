/*
 * Lower-cases ASCII letters and cuts out the first blank-separated word, each returned as a new
 * string.
 */
#include "dialog/text_helpers.h"

namespace veldor {

std::string LowerAscii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::string FirstWord(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::size_t end = text.find(' ', start);
  // For " f 2" start is 1 and end is 2, giving "f".
  return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace veldor
