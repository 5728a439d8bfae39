#include "platform/console.h"

#include <string>
#include <vector>

#include "harness.h"

namespace veldor {
namespace {

class ConsoleTest : public ScreenTest {};

TEST_F(ConsoleTest, WritingWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  SetTextWindow(10, 5, 14, 6);  // 5 columns, 2 rows
  SetTextBackground(4);
  Write("abcdefgh");
  EXPECT_EQ(RowPart(5, 10, 14), "abcde");
  EXPECT_EQ(RowPart(6, 10, 14), "fgh  ");
  Write("ijklm");  // fills row 6 and moves below it: the window scrolls
  EXPECT_EQ(RowPart(5, 10, 14), "fghij");
  EXPECT_EQ(RowPart(6, 10, 14), "klm  ");
  EXPECT_EQ(Attr(14, 6), 0x47);  // the new row is blank in the current attribute
  EXPECT_EQ(RowPart(5, 9, 9), " ");  // nothing outside the window moved
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(ConsoleTest, LineEndMovesToTheStartOfTheNextRow) {
  SetTextWindow(10, 5, 20, 6);
  WriteLn("ab");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  WriteLn("cd");  // scrolls
  EXPECT_EQ(RowPart(5, 10, 11), "cd");
  EXPECT_EQ(WhereY(), 2);
}

// A host that says what the cells mean is told each scroll, with the window that scrolled.
TEST_F(ConsoleTest, AScrollIsNoted) {
  SetTextWindow(10, 5, 20, 6);
  host_.KeepNotes();
  WriteLn("ab");
  EXPECT_TRUE(host_.Notes().empty());
  WriteLn("cd");
  WriteLn("ef");
  const std::string scrolled = R"({"scrolled":{"left":10,"top":5,"right":20,"bottom":6}})";
  EXPECT_EQ(host_.Notes(), std::vector<std::string>(2, scrolled));
}

TEST_F(ConsoleTest, InvalidWindowsAndPositionsAreIgnored) {
  SetTextWindow(10, 5, 20, 6);
  SetTextWindow(20, 5, 10, 6);
  SetTextWindow(1, 1, 81, 25);
  EXPECT_EQ(TextWindow().x1, 10);
  GotoXY(3, 2);
  GotoXY(12, 1);  // outside the 11-column window
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(ConsoleTest, ColoursSetTheCurrentAttribute) {
  SetTextColor(14);
  SetTextBackground(2);
  EXPECT_EQ(TextAttr(), 0x2E);
  SetTextBackground(12);  // only the low three bits count
  EXPECT_EQ(TextAttr(), 0x4E);
  SetTextColor(17);  // 16 or more: blink
  EXPECT_EQ(TextAttr(), 0xC1);
}

TEST_F(ConsoleTest, ClearFillsTheWindowInTheCurrentAttribute) {
  SetTextWindow(2, 2, 3, 3);
  SetTextBackground(1);
  Write("xyz");
  ClearWindow();
  EXPECT_EQ(RowPart(2, 2, 3), "  ");
  EXPECT_EQ(Attr(3, 3), 0x17);
  EXPECT_EQ(Attr(4, 3), 0x07);
  EXPECT_EQ(WhereX(), 1);
}

}  // namespace
}  // namespace veldor
