#include "menus/program_screens.h"

#include <string>

#include "harness.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/files.h"
#include "screen/window_stack.h"
#include "temp_directory.h"

namespace veldor {
namespace {

class ProgramScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetProgramDirectory(VELDOR_BINARY_DIR);
  }
};

TEST_F(ProgramScreensTest, SplashScreen) {
  SplashScreen();
  EXPECT_TRUE(MatchesGolden("splash"));
  EXPECT_FALSE(CursorVisible());
  struct Cell {
    int column, row;
    std::uint8_t attr;
  };
  const Cell cells[] = {
      {34, 1, 0x30}, {44, 1, 0x30},                                 // the title
      {1, 2, 0x78},  {80, 24, 0x78}, {7, 16, 0x78}, {74, 21, 0x78},  // the shade around
      {8, 16, 0x70}, {73, 21, 0x70}, {20, 18, 0x70}, {40, 20, 0x70},  // the logo
      {38, 5, 0x70}, {73, 12, 0x70}, {37, 5, 0x78}, {74, 12, 0x78},  // the authors' box
      {2, 25, 0x70}, {75, 25, 0x70},                                 // the key line
  };
  for (const Cell& cell : cells) {
    EXPECT_EQ(Attr(cell.column, cell.row), cell.attr) << cell.column << "," << cell.row;
  }
  // The bar is cyan from edge to edge.
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(Attr(column, 1) >> 4, 3) << column;
}

TEST_F(ProgramScreensTest, AboutBoxFillsItsWindowWithoutScrolling) {
  host_.SetBuiltWith("C++ s knihovnou ncurses");  // the longest a host's phrase may be
  EXPECT_THROW(AboutBox(), KeyScriptExhausted);
  EXPECT_EQ(RowPart(6, 22, 59), " Program VELDOR je určen převážně pro ");
  EXPECT_EQ(RowPart(13, 22, 59), " mování  C++ s knihovnou ncurses dvěma");
  // One author per row: the name, "=>" and the address.
  EXPECT_EQ(RowPart(16, 22, 59), " Tým VELDOR => veldor@example.org     ");
  // The last row gives the version, the project's.
  const std::string version_row = " verze " VELDOR_VERSION;
  EXPECT_EQ(RowPart(17, 22, 59), version_row + std::string(38 - version_row.size(), ' '));
  EXPECT_EQ(RowPart(5, 21, 22), "╔═");
  EXPECT_EQ(RowPart(18, 59, 60), "═╝");
  EXPECT_EQ(Attr(22, 6), 0x4F);
  EXPECT_FALSE(CursorVisible());
}

// The eighth row tells what the host's build was made with; a shorter phrase keeps the
// row's width, and the row's last word stays where it was.
TEST_F(ProgramScreensTest, AboutBoxNamesWhatItsHostWasBuiltWith) {
  host_.SetBuiltWith("C++ pro WebAssembly");
  EXPECT_THROW(AboutBox(), KeyScriptExhausted);
  EXPECT_EQ(RowPart(13, 22, 59), " mování  C++ pro WebAssembly     dvěma");
}

TEST_F(ProgramScreensTest, AboutBoxLeavesOnAnyKey) {
  SplashScreen();
  const ScreenImage before = ScreenMemory();
  Type("{PgDn}");  // an extended key: its second byte waits for the next read
  AboutBox();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(KeysLeft(), 1u);
}

TEST_F(ProgramScreensTest, FarewellShowsTheFirstSeventeenLines) {
  TempDirectory directory;
  std::string text;
  for (int k = 1; k <= 20; ++k) text += "line " + std::to_string(k) + "\r\n";
  directory.Write("END", text);
  EXPECT_THROW(FarewellScreen(), KeyScriptExhausted);
  EXPECT_EQ(RowPart(5, 13, 67), " line 1" + std::string(48, ' '));
  EXPECT_EQ(RowPart(21, 13, 67), " line 17" + std::string(47, ' '));
  EXPECT_EQ(Attr(13, 5), 0x4F);
}

TEST_F(ProgramScreensTest, FarewellLinesThatDoNotFitContinueOnTheNextRow) {
  TempDirectory directory;
  // 53 characters and the leading blank fill 54 of the 55 columns; 54 fill the row, the
  // line end then leaves a blank row, and the window scrolls by one at the end.
  directory.Write("END", std::string(53, 'a') + "\r\n" + std::string(54, 'b') + "\r\nlast\r\n");
  EXPECT_THROW(FarewellScreen(), KeyScriptExhausted);
  EXPECT_EQ(RowPart(5, 13, 67), " " + std::string(54, 'b'));
  EXPECT_EQ(RowPart(6, 13, 67), std::string(55, ' '));
  EXPECT_EQ(RowPart(7, 13, 18), " last ");
  // A short file shows blank rows for the lines it lacks.
  EXPECT_EQ(RowPart(21, 13, 67), std::string(55, ' '));

  directory.Write("END", std::string(53, 'a') + "\r\nnext\r\n");
  ScreenTest::SetUp();
  EXPECT_THROW(FarewellScreen(), KeyScriptExhausted);
  EXPECT_EQ(RowPart(5, 13, 67), " " + std::string(53, 'a') + " ");
  EXPECT_EQ(RowPart(6, 13, 18), " next ");
}

TEST_F(ProgramScreensTest, FarewellClosesOnAnyKey) {
  const ScreenImage before = ScreenMemory();
  Type("q");
  FarewellScreen();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(ProgramScreensTest, FarewellWithoutItsFileShowsNothing) {
  TempDirectory empty;
  const ScreenImage before = ScreenMemory();
  FarewellScreen();  // no key is read
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(WindowDepth(), 0);
}

}  // namespace
}  // namespace veldor
