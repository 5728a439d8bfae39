#include "platform/palette.h"

#include <gtest/gtest.h>

namespace veldor {
namespace {

TEST(Palette, PcColoursInAnsiOrder) {
  struct Case {
    int pc;
    int ansi;
  };
  constexpr Case kCases[] = {
      {0, 0},   // black
      {1, 4},   // blue
      {2, 2},   // green
      {3, 6},   // cyan
      {4, 1},   // red
      {5, 5},   // magenta
      {6, 3},   // brown, ANSI's yellow
      {7, 7},   // light grey
      {8, 8},   // dark grey
      {9, 12},  // light blue
      {12, 9},  // light red
      {14, 11}, // yellow
      {15, 15}, // white
  };
  for (const Case& c : kCases) EXPECT_EQ(PaletteIndex(c.pc), c.ansi) << c.pc;
}

}  // namespace
}  // namespace veldor
