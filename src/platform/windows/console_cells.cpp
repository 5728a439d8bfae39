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

std::vector<CellRun> ChangedRuns(const ScreenImage& shown, const ScreenImage& now) {
  const auto changed = [&](int row, int column) {
    const int i = 2 * (row * kScreenWidth + column);
    return shown[i] != now[i] || shown[i + 1] != now[i + 1];
  };
  std::vector<CellRun> runs;
  for (int row = 0; row < kScreenHeight; ++row) {
    for (int column = 0; column < kScreenWidth;) {
      if (!changed(row, column)) {
        ++column;
        continue;
      }
      int length = 1;
      while (column + length < kScreenWidth && changed(row, column + length)) ++length;
      runs.push_back({row, column, length});
      column += length;
    }
  }
  return runs;
}

}  // namespace veldor
