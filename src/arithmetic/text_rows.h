// Reference screens written as fixed rows.
#pragma once

#include <span>
#include <string_view>

#include "platform/console.h"

namespace veldor {

// Writes the rows one under another; the last is not ended, since a line end on a
// window's last row would scroll the first row out.
inline void WriteRows(std::span<const std::string_view> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) WriteLn();
    Write(rows[i]);
  }
}

}  // namespace veldor
