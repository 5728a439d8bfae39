/*
 * Checks opening, nesting and closing windows by reading back screen memory, the cursor and the
 * current text window. Coordinates given to OpenWindow and DrawFrame bound the text area, and the
 * frame lies one cell outside it. The shadow tests rely on that offset, as they name the frame and
 * shadow cells by absolute column and row. RowPart takes the row first and Attr the column first.
 */
#include "screen/window_stack.h"

#include "harness.h"
#include "screen/colours.h"

namespace veldor {
namespace {

class WindowStackTest : public ScreenTest {};

// Something on every cell, so that a restore that misses a cell shows.
void PaintPattern() {
  // Rows and columns count from 1, and a cell takes two bytes, the character and then its
  // attribute. Column 2 of row 1 is at offset 2, column 1 of row 2 at 160.
  for (int r = 1; r <= kScreenHeight; ++r) {
    for (int c = 1; c <= kScreenWidth; ++c) {
      ScreenMemory()[((r - 1) * kScreenWidth + c - 1) * 2] = static_cast<std::uint8_t>('A' + (r + c) % 26);
      ScreenMemory()[((r - 1) * kScreenWidth + c - 1) * 2 + 1] = static_cast<std::uint8_t>((r * 7 + c) & 0x7F);
    }
  }
}

TEST_F(WindowStackTest, TwoWindowsClosedInReverseOrderRestoreTheScreenByteForByte) {
  PaintPattern();
  // A copy by value, since the windows opened below change the screen memory itself.
  const ScreenImage before = ScreenMemory();
  SetTextBackground(kRed);
  SetTextColor(kWhite);
  OpenWindow(5, 11, 75, 15);
  Write("text in the first window");
  OpenWindow(10, 13, 50, 20);  // its shadow falls on the first window's frame
  EXPECT_EQ(WindowDepth(), 2);
  CloseWindow();
  CloseWindow();
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(ScreenMemory() == before);
}

TEST_F(WindowStackTest, ClosingTheLastWindowMakesTheWholeScreenTheTextWindow) {
  OpenWindow(5, 11, 75, 15);
  OpenWindow(10, 13, 50, 14);
  Write("xyz");
  CloseWindow();
  // The first window's rectangle is back, and its cursor stands where it was before "xyz" went
  // into the second window.
  EXPECT_EQ(TextWindow().x1, 5);
  EXPECT_EQ(TextWindow().y2, 15);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  CloseWindow();
  const TextWindowRect w = TextWindow();
  EXPECT_EQ(w.x1, 1);
  EXPECT_EQ(w.y1, 1);
  EXPECT_EQ(w.x2, 80);
  EXPECT_EQ(w.y2, 25);
  EXPECT_EQ(CursorScreenColumn(), 1);
  EXPECT_EQ(CursorScreenRow(), 1);
}

TEST_F(WindowStackTest, OneRowWindowFrameAndShadow) {
  SetTextBackground(kRed);
  SetTextColor(kWhite);
  OpenWindow(5, 13, 75, 13);
  std::string top = "╔";
  // The frame spans columns 4 to 76, which leaves 71 cells between the two corners.
  for (int i = 0; i < 71; ++i) top += "═";
  EXPECT_EQ(RowPart(12, 4, 76), top + "╗");
  EXPECT_EQ(RowPart(13, 4, 4), "║");
  EXPECT_EQ(RowPart(13, 76, 76), "║");
  EXPECT_EQ(RowPart(14, 4, 4), "╚");
  EXPECT_EQ(RowPart(14, 76, 76), "╝");
  // White (15) on red (4) is 4 * 16 + 15 = 0x4F.
  EXPECT_EQ(Attr(4, 12), 0x4F);
  // Shadow: row 15 from column 6 to 76, columns 77 and 78 on rows 13 to 15.
  for (int c = 6; c <= 76; ++c) EXPECT_EQ(Attr(c, 15), 0x08) << "column " << c;
  // The shadow starts two columns right of the frame's left edge at 4, so column 5 keeps its old
  // attribute.
  EXPECT_EQ(Attr(5, 15), 0x07);
  EXPECT_EQ(Attr(77, 15), 0x08);
  for (int r = 13; r <= 15; ++r) {
    EXPECT_EQ(Attr(77, r), 0x08) << "row " << r;
    EXPECT_EQ(Attr(78, r), 0x08) << "row " << r;
  }
  // The shadow also starts one row below the frame's top, so row 12 stays untouched.
  EXPECT_EQ(Attr(77, 12), 0x07);
  EXPECT_EQ(Attr(79, 13), 0x07);
  // The text area is cleared to red and is the text window.
  EXPECT_EQ(Attr(5, 13), 0x4F);
  EXPECT_EQ(TextWindow().x1, 5);
  EXPECT_TRUE(CursorVisible());
}

TEST_F(WindowStackTest, ShadowOverAFrameKeepsItsLinesInDarkGrey) {
  SetTextBackground(kGreen);
  SetTextColor(kYellow);
  DrawFrame(10, 5, 20, 8);
  DrawFrame(5, 3, 7, 10);  // its right shadow (columns 9, 10) covers the first frame's left edge
  EXPECT_EQ(RowPart(6, 9, 9), "║");
  EXPECT_EQ(Attr(9, 6), 0x08);
  EXPECT_EQ(RowPart(4, 9, 9), "╔");
  EXPECT_EQ(Attr(9, 4), 0x08);
  EXPECT_EQ(Attr(10, 6), 0x08);
  EXPECT_EQ(Attr(11, 4), 0x2E);  // the frame beyond the shadow keeps its colours
}

TEST_F(WindowStackTest, CloseAtDepthZeroIsHarmless) {
  const ScreenImage before = ScreenMemory();
  CloseWindow();
  CloseWindow();
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(ScreenMemory() == before);
}

TEST_F(WindowStackTest, CursorShapes) {
  CursorOff();
  EXPECT_FALSE(CursorVisible());
  CursorOn();
  EXPECT_TRUE(CursorVisible());
}

TEST_F(WindowStackTest, WriteAtIsRelativeToTheTextWindow) {
  OpenWindow(5, 11, 75, 15);
  WriteAt(3, 2, "ab");
  // Column 3 of a window starting at 5 is screen column 7; row 2 from 11 is row 12.
  EXPECT_EQ(RowPart(12, 7, 8), "ab");
  EXPECT_EQ(WhereX(), 5);
}

}  // namespace
}  // namespace veldor
