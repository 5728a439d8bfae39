#include "platform/terminal/colours.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace veldor {
namespace {

TEST(TerminalColours, DepthFollowsColoursAndPairs) {
  EXPECT_EQ(ChooseColourDepth(256, 65536), ColourDepth::kSixteen);
  EXPECT_EQ(ChooseColourDepth(16, 256), ColourDepth::kSixteen);
  EXPECT_EQ(ChooseColourDepth(16, 64), ColourDepth::kEight);  // too few pairs for 16 × 8
  EXPECT_EQ(ChooseColourDepth(8, 64), ColourDepth::kEight);   // xterm
  EXPECT_EQ(ChooseColourDepth(8, 32), ColourDepth::kNone);
  EXPECT_EQ(ChooseColourDepth(0, 0), ColourDepth::kNone);
}

TEST(TerminalColours, PcOrderBecomesCursesOrder) {
  const int expected[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(CursesColour(pc), expected[pc]) << pc;
}

TEST(TerminalColours, EveryAttributeHasItsOwnColoursWithSixteenColours) {
  std::set<std::pair<short, short>> colours;
  for (int attr = 0; attr < 128; ++attr) {
    const CellStyle style = StyleOf(static_cast<std::uint8_t>(attr), ColourDepth::kSixteen);
    EXPECT_FALSE(style.bold);
    EXPECT_GE(style.foreground, 0);
    EXPECT_LT(style.foreground, 16);
    EXPECT_GE(style.background, 0);
    EXPECT_LT(style.background, 8);
    colours.insert({style.foreground, style.background});
  }
  EXPECT_EQ(colours.size(), 128u);
  // Bright white on blue, the PC's 0x1F: curses' white made bright, curses' blue.
  EXPECT_EQ(StyleOf(0x1F, ColourDepth::kSixteen).foreground, COLOR_WHITE + 8);
  EXPECT_EQ(StyleOf(0x1F, ColourDepth::kSixteen).background, COLOR_BLUE);
  EXPECT_TRUE(StyleOf(0x8F, ColourDepth::kSixteen).blink);
  EXPECT_EQ(StyleOf(0x8F, ColourDepth::kSixteen).foreground, StyleOf(0x0F, ColourDepth::kSixteen).foreground);
}

TEST(TerminalColours, EightColoursShowBrightTextInBold) {
  const CellStyle white_on_red = StyleOf(0x4F, ColourDepth::kEight);
  const CellStyle grey_on_red = StyleOf(0x47, ColourDepth::kEight);
  EXPECT_TRUE(white_on_red.bold);
  EXPECT_FALSE(grey_on_red.bold);
  EXPECT_EQ(white_on_red.foreground, grey_on_red.foreground);
  EXPECT_EQ(white_on_red.background, COLOR_RED);
  for (int attr = 0; attr < 128; ++attr) {
    const CellStyle style = StyleOf(static_cast<std::uint8_t>(attr), ColourDepth::kEight);
    EXPECT_LT(style.foreground, 8) << attr;
    EXPECT_LT(style.background, 8) << attr;
  }
}

TEST(TerminalColours, MonochromeReversesWhereTheBackgroundIsLighter) {
  struct Case {
    std::uint8_t attr;
    bool reverse;
    bool bold;
  };
  const Case cases[] = {
      {0x07, false, false},  // light grey on black
      {0x4F, false, true},   // dialog: white on red
      {0x04, false, false},  // red on black
      {0x40, true, false},   // menu bar: black on red
      {0x2E, false, true},   // menu frame: yellow on green
      {0x70, true, false},   // black on light grey
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    const CellStyle style = StyleOf(c.attr, ColourDepth::kNone);
    EXPECT_EQ(style.foreground, -1);
    EXPECT_EQ(style.background, -1);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.bold, c.bold);
  }
}

}  // namespace
}  // namespace veldor
