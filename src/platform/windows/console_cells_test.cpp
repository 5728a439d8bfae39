#include "platform/windows/console_cells.h"

#include <gtest/gtest.h>

namespace veldor {
namespace {

TEST(ConsoleCellsTest, CellIsTheCodePageCharacterWithTheAttributeByteAsItStands) {
  struct Case {
    std::uint8_t byte, attr;
    wchar_t character;
  };
  const Case cases[] = {
      {'A', 0x07, L'A'},
      {0x91, 0x1E, L'ž'},
      {0xC9, 0x4F, L'╔'},
      {0xB1, 0x70, L'▒'},
      {0x03, 0x8C, L'♥'},  // bit 7 stays: the console shows it as a bright background
      {0x00, 0x00, L' '},
  };
  for (const Case& c : cases) {
    const CHAR_INFO cell = ConsoleCell(c.byte, c.attr);
    EXPECT_EQ(cell.Char.UnicodeChar, c.character) << int{c.byte};
    EXPECT_EQ(cell.Attributes, c.attr) << int{c.byte};
  }
}

TEST(ConsoleCellsTest, OnlyTheChangedCellsAreWrittenInRunsAlongARow) {
  ScreenImage shown{};
  ScreenImage now{};
  EXPECT_TRUE(ChangedRuns(shown, now).empty());
  const auto set = [&](int row, int column, std::uint8_t byte, std::uint8_t attr) {
    now[2 * (row * kScreenWidth + column)] = byte;
    now[2 * (row * kScreenWidth + column) + 1] = attr;
  };
  set(0, 0, 'a', 0);     // the first cell
  set(0, 1, 'b', 0);
  set(3, 10, 0, 0x17);   // the attribute alone
  set(3, 12, 'x', 0);    // one unchanged cell between: two runs
  set(24, 79, 'z', 7);   // the last cell
  for (int column = 70; column < 80; ++column) set(10, column, '-', 7);  // to the row's end
  set(11, 0, '-', 7);    // a run stops at the row's end
  EXPECT_EQ(ChangedRuns(shown, now), (std::vector<CellRun>{
                                         {0, 0, 2}, {3, 10, 1}, {3, 12, 1}, {10, 70, 10}, {11, 0, 1}, {24, 79, 1}}));
}

}  // namespace
}  // namespace veldor
