/*
 * Checks which cells count as changed against a remembered screen. The first test marks an empty
 * memory as shown, alters chosen cells and compares the runs; the second leaves memory equal to
 * the stored cells, so that the known flag alone decides.
 */
#include "platform/shown_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace veldor {
namespace {

void Set(ScreenImage& memory, int row, int column, std::uint8_t byte, std::uint8_t attr) {
  // A cell is its character byte, then its attribute: row 3, column 10 is cell 250, bytes 500 and
  // 501.
  memory[2 * (row * kScreenWidth + column)] = byte;
  memory[2 * (row * kScreenWidth + column) + 1] = attr;
}

TEST(ShownCells, OnlyTheChangedCellsAreSentInRunsAlongARow) {
  ShownCells shown;
  ScreenImage now{};
  shown.Showing(now);
  EXPECT_TRUE(shown.Changes(now).empty());
  Set(now, 0, 0, 'a', 0);  // the first cell
  Set(now, 0, 1, 'b', 0);
  Set(now, 3, 10, 0, 0x17);  // the attribute alone
  Set(now, 3, 12, 'x', 0);   // one unchanged cell between: two runs
  Set(now, 24, 79, 'z', 7);  // the last cell
  for (int column = 70; column < 80; ++column) Set(now, 10, column, '-', 7);  // to the row's end
  // Cell 880 follows cell 879 in memory, yet the row's end parts them into two runs.
  Set(now, 11, 0, '-', 7);  // a run stops at the row's end
  EXPECT_EQ(shown.Changes(now),
            (std::vector<CellRun>{{0, 0, 2}, {3, 10, 1}, {3, 12, 1}, {10, 70, 10}, {11, 0, 1}, {24, 79, 1}}));
  // Shows takes a cell number: 0 was set above, 2 was not.
  EXPECT_FALSE(shown.Shows(now, 0));
  EXPECT_TRUE(shown.Shows(now, 2));
  shown.Showing(now);
  EXPECT_TRUE(shown.Changes(now).empty());
}

TEST(ShownCells, AnUnknownScreenShowsNoCellNotEvenAMatchingOne) {
  ShownCells shown;
  const ScreenImage blank{};
  const auto every_row_whole = [] {
    std::vector<CellRun> rows;
    for (int row = 0; row < kScreenHeight; ++row) rows.push_back({row, 0, kScreenWidth});
    return rows;
  }();
  EXPECT_FALSE(shown.Known());
  EXPECT_FALSE(shown.Shows(blank, 0));
  EXPECT_EQ(shown.Changes(blank), every_row_whole) << "at first";
  shown.Showing(blank);
  EXPECT_TRUE(shown.Known());
  shown.Forget();
  EXPECT_EQ(shown.Changes(blank), every_row_whole) << "after Forget";
}

}  // namespace
}  // namespace veldor
