// What a presenter has put on its screen: each cell as it was sent last, while that is
// known. It is unknown at first and after Forget (a fresh, cleared or resized screen, one an
// outside program has drawn on): then no cell counts as shown and everything is sent again.
// Every host's presenter keeps one, to send only the cells that changed.
#pragma once

#include <vector>

#include "platform/console.h"

namespace veldor {

// A stretch of cells on one row, 0-based.
struct CellRun {
  int row;
  int column;
  int length;
  bool operator==(const CellRun&) const = default;
};

class ShownCells {
 public:
  bool Known() const { return known_; }
  void Forget() { known_ = false; }
  // Whether the cell (0 to 80 × 25 − 1, row by row) shows what memory holds there.
  bool Shows(const ScreenImage& memory, int cell) const;
  // The stretches of cells that do not show what memory holds, row by row, each as long as
  // the changed cells next to each other: every row whole while the screen is unknown.
  std::vector<CellRun> Changes(const ScreenImage& memory) const;
  // The screen shows memory now.
  void Showing(const ScreenImage& memory) {
    cells_ = memory;
    known_ = true;
  }

 private:
  ScreenImage cells_{};
  bool known_ = false;
};

}  // namespace veldor
