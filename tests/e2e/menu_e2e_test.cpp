// The main menu in a real terminal: the arrow keys arrive through the terminal's escape
// sequences and curses as PC scan codes, and the selection bar moves with few bytes sent.
#include <gtest/gtest.h>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

constexpr int kBlack = 0;
constexpr int kRed = 1;  // ANSI order: red, green, yellow, blue
// One bar move redraws two 12-cell rows: two cursor moves, two colour changes and 24
// characters, about 56 bytes, and nothing after them (no attribute reset). whiptail sends 60.
constexpr std::size_t kMostBytesForABarMove = 60;

// The row whose cell in column 10 (inside the main menu's frame) is black on red: the bar.
int BarRow(const PtyTerminal& terminal) {
  for (int row = 1; row <= 25; ++row) {
    const CellColours colours = terminal.Colours(10, row);
    if (colours.foreground == kBlack && colours.background == kRed) return row;
  }
  return 0;
}

TEST(MenuE2E, ArrowKeysMoveTheBarWithAFewBytes) {
  PtyTerminal terminal(VELDOR_BINARY_DIR);
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
  const int first = BarRow(terminal);
  ASSERT_NE(first, 0) << terminal.ScreenText();
  ASSERT_NE(terminal.Row(first).find("MATEMATIKA"), std::string::npos);

  const std::size_t before = terminal.BytesReceived();
  terminal.Press(VTERM_KEY_DOWN);
  terminal.WaitFor([&] { return BarRow(terminal) == first + 1; });
  terminal.Settle();
  EXPECT_EQ(BarRow(terminal), first + 1);
  EXPECT_NE(terminal.Row(first + 1).find("FYZIKA"), std::string::npos);
  const std::size_t bytes = terminal.BytesReceived() - before;
  ::testing::Test::RecordProperty("bytes_for_a_bar_move", static_cast<int>(bytes));
  EXPECT_LE(bytes, kMostBytesForABarMove);

  terminal.Send("\x1b[A");  // Up, as a terminal sends it outside keypad mode
  EXPECT_TRUE(terminal.WaitFor([&] { return BarRow(terminal) == first; }));

  EndThroughFarewell(terminal);
}

}  // namespace
}  // namespace veldor::e2e
