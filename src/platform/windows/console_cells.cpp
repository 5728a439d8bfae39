#include "platform/windows/console_cells.h"

#include "platform/code_page.h"

namespace veldor {

CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr) {
  CHAR_INFO cell{};
  // Every character of the page lies in the Basic Multilingual Plane: one UTF-16 unit.
  cell.Char.UnicodeChar = static_cast<wchar_t>(kCodePage[byte]);
  cell.Attributes = attr;
  return cell;
}

}  // namespace veldor
