#include "screen/menu_list.h"

#include <string>

#include "harness.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class MenuListTest : public ScreenTest {
 protected:
  // The main menu's four labels, in yellow on green as every menu is framed.
  static void ShowMainMenuLabels() {
    SetTextBackground(2);
    SetTextColor(14);
    MenuAdd(15, " MATEMATIKA "_cp);
    MenuAdd(15, "   FYZIKA   "_cp);
    MenuAdd(4, "    HELP    "_cp);
    MenuAdd(4, "   KONEC!   "_cp);
    MenuShow(9, 6);
  }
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
    MenuMove(step.direction);
    EXPECT_EQ(MenuList().selected, step.selected);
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
  SetTextBackground(2);
  SetTextColor(14);
  MenuAdd(15, " PÁKA"_cp);
  MenuAdd(15, " SPOJENÉ NÁDOBY "_cp);
  MenuAdd(4, " ZPĚT   "_cp);
  MenuShow(25, 14);
  EXPECT_EQ(MenuList().width, 16);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(MenuList().items[k].label.size(), 16u) << k;
  EXPECT_EQ(RowPart(14, 24, 41), "║ PÁKA           ║");
  // The selection bar covers the padding too.
  for (int column = 25; column <= 40; ++column) EXPECT_EQ(Attr(column, 14), 0x40) << column;
  MenuMove(1);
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
  MenuMove(1);
  EXPECT_FALSE(ScreenMemory() == before);
  MenuHide();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(MenuList().count, 0);
  EXPECT_EQ(MenuList().selected, 1);
}

TEST_F(MenuListTest, ShowSelectsTheFirstEntry) {
  ShowMainMenuLabels();
  MenuMove(0);
  MenuMove(0);
  ASSERT_EQ(MenuList().selected, 3);
  // Shown again over itself, as a menu is rebuilt after its submenu.
  MenuShow(9, 6);
  EXPECT_EQ(MenuList().selected, 1);
  EXPECT_EQ(Attr(9, 6), 0x40);
  EXPECT_EQ(Attr(9, 8), 0x24);
}

TEST_F(MenuListTest, AddingPastTwentyEntriesIsIgnored) {
  for (int k = 0; k < 25; ++k) MenuAdd(15, "x");
  EXPECT_EQ(MenuList().count, 20);
}

}  // namespace
}  // namespace veldor
