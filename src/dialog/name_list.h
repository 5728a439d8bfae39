// Lists of names written as one text with blanks between: the units in the converters'
// tables, the answers that select a physics case.
#pragma once

#include <algorithm>
#include <string_view>

namespace veldor {

inline bool NameListHas(std::string_view names, std::string_view name) {
  while (!names.empty()) {
    const std::size_t end = std::min(names.find(' '), names.size());
    if (names.substr(0, end) == name) return true;
    names.remove_prefix(std::min(end + 1, names.size()));
  }
  return false;
}

}  // namespace veldor
