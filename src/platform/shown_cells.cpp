/*
 * Compares screen memory with the copy shown last, two bytes a cell, and gathers differing
 * neighbours into runs that stop at the row's end.
 */
#include "platform/shown_cells.h"

namespace veldor {

bool ShownCells::Shows(const ScreenImage& memory, int cell) const {
  return known_ && cells_[2 * cell] == memory[2 * cell] && cells_[2 * cell + 1] == memory[2 * cell + 1];
}

std::vector<CellRun> ShownCells::Changes(const ScreenImage& memory) const {
  std::vector<CellRun> runs;
  for (int row = 0; row < kScreenHeight; ++row) {
    const int first = row * kScreenWidth;
    for (int column = 0; column < kScreenWidth;) {
      if (Shows(memory, first + column)) {
        ++column;
        continue;
      }
      // This cell is known to differ, so a run has at least one cell and the loop moves on.
      int length = 1;
      while (column + length < kScreenWidth && !Shows(memory, first + column + length)) ++length;
      runs.push_back({row, column, length});
      column += length;
    }
  }
  return runs;
}

}  // namespace veldor
