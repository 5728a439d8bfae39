#include "screen/menu_list.h"

#include <string>

#include "harness.h"
#include "platform/cp_text.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class MenuListTest : public ScreenTest {
 protected:
  // The main menu's four labels, in yellow on green as every menu is framed.
  void ShowMainMenuLabels() {
    SetTextBackground(kGreen);
    SetTextColor(kYellow);
    list_.Add(kWhite, " MATEMATIKA "_cp);
    list_.Add(kWhite, "   FYZIKA   "_cp);
    list_.Add(kRed, "    HELP    "_cp);
    list_.Add(kRed, "   KONEC!   "_cp);
    list_.Show(9, 6);
  }

  MenuList list_;
};

TEST_F(MenuListTest, MovesWithWrapAround) {
  ShowMainMenuLabels();
  struct Step {
    int direction;
    int selected;
  };
  const Step steps[] = {{0, 4}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 1}, {0, 4}, {0, 3}, {7, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.direction);
    list_.Move(step.direction);
    EXPECT_EQ(list_.Selected(), step.selected);
    // The bar is where the selection is, across the whole width.
    for (int row = 6; row <= 9; ++row) {
      EXPECT_EQ(Attr(9, row), row - 5 == step.selected ? 0x40 : (row < 8 ? 0x2F : 0x24)) << row;
      EXPECT_EQ(Attr(20, row), Attr(9, row)) << row;
    }
  }
}

TEST_F(MenuListTest, MainMenuFrameAndShadow) {
  ShowMainMenuLabels();
  EXPECT_EQ(RowPart(5, 8, 21), "╔════════════╗");
  EXPECT_EQ(RowPart(6, 8, 21), "║ MATEMATIKA ║");
  EXPECT_EQ(RowPart(9, 8, 21), "║   KONEC!   ║");
  EXPECT_EQ(RowPart(10, 8, 21), "╚════════════╝");
  for (int column = 8; column <= 21; ++column) {
    EXPECT_EQ(Attr(column, 5), 0x2E) << column;
    EXPECT_EQ(Attr(column, 10), 0x2E) << column;
  }
  for (int row = 6; row <= 9; ++row) EXPECT_EQ(Attr(8, row), 0x2E) << row;
  // The shadow: the row under the frame from column 10, two columns right of it from row 6.
  for (int column = 10; column <= 21; ++column) EXPECT_EQ(Attr(column, 11), 0x08) << column;
  for (int row = 6; row <= 11; ++row) {
    EXPECT_EQ(Attr(22, row), 0x08) << row;
    EXPECT_EQ(Attr(23, row), 0x08) << row;
  }
  EXPECT_EQ(Attr(9, 11), 0x07);
  EXPECT_EQ(Attr(22, 5), 0x07);
  EXPECT_EQ(Attr(24, 8), 0x07);
  EXPECT_EQ(Attr(22, 12), 0x07);
}

TEST_F(MenuListTest, ShorterLabelsArePaddedToTheLongest) {
  SetTextBackground(kGreen);
  SetTextColor(kYellow);
  list_.Add(kWhite, " PÁKA"_cp);
  list_.Add(kWhite, " SPOJENÉ NÁDOBY "_cp);
  list_.Add(kRed, " ZPĚT   "_cp);
  list_.Show(25, 14);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(list_.Label(k).size(), 16u) << k;
  EXPECT_EQ(RowPart(14, 24, 41), "║ PÁKA           ║");
  // The selection bar covers the padding too.
  for (int column = 25; column <= 40; ++column) EXPECT_EQ(Attr(column, 14), 0x40) << column;
  list_.Move(1);
  for (int column = 25; column <= 40; ++column) {
    EXPECT_EQ(Attr(column, 15), 0x40) << column;
    EXPECT_EQ(Attr(column, 14), 0x2F) << column;
    EXPECT_EQ(Attr(column, 16), 0x24) << column;
  }
}

TEST_F(MenuListTest, HideRestoresTheScreenByteForByte) {
  // Something other than blanks under the menu and its shadow.
  for (int row = 1; row <= 25; ++row) {
    SetTextColor(row % 16);
    SetTextBackground(row % 8);
    WriteAt(1, row, std::string(row == 25 ? 79 : 80, static_cast<char>('A' + row)));
  }
  const ScreenImage before = ScreenMemory();
  ShowMainMenuLabels();
  list_.Move(1);
  EXPECT_FALSE(ScreenMemory() == before);
  list_.Hide();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(list_.Selected(), 1);
}

TEST_F(MenuListTest, ShowSelectsTheFirstEntry) {
  ShowMainMenuLabels();
  const ScreenImage shown = ScreenMemory();
  list_.Move(0);
  list_.Move(0);
  ASSERT_EQ(list_.Selected(), 3);
  // Shown again over itself, as a menu comes back after its submenu.
  list_.SelectFirst();
  EXPECT_EQ(list_.Selected(), 1);
  EXPECT_EQ(Attr(9, 6), 0x40);
  EXPECT_EQ(Attr(9, 8), 0x24);
  EXPECT_TRUE(ScreenMemory() == shown);  // cell for cell as when it was first shown
}

TEST_F(MenuListTest, AddingPastTwentyEntriesIsIgnored) {
  for (int k = 0; k < 25; ++k) list_.Add(kWhite, "x");
  EXPECT_EQ(list_.Count(), 20);
}

}  // namespace
}  // namespace veldor
