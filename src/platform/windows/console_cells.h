// Screen memory as the Windows console's cells. The console's cell is the PC's: a character
// and the same attribute byte (colours in the low nibbles, bit 7 a bright background).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/console.h"

namespace veldor {

// The console cell of a code-page byte and an attribute byte.
CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr);

// A stretch of cells on one row, 0-based.
struct CellRun {
  int row;
  int column;
  int length;
  bool operator==(const CellRun&) const = default;
};

// The stretches of cells in which `now` differs from `shown`, row by row, each as long as
// the changed cells next to each other.
std::vector<CellRun> ChangedRuns(const ScreenImage& shown, const ScreenImage& now);

}  // namespace veldor
