#include "menus/text_viewer.h"

#include <string>
#include <vector>

#include "dialog/fault.h"
#include "dialog/run_target.h"
#include "harness.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "screen/window_stack.h"
#include "temp_directory.h"
#include "text_trim.h"

namespace veldor {
namespace {

class TextViewerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetProgramDirectory(VELDOR_BINARY_DIR);
  }

  // Lines 1..count of a text beside the program, as UTF-8.
  static std::vector<std::string> FileLines(const std::string& name, int count) {
    TextFile file;
    EXPECT_TRUE(file.Open(name)) << name;
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) lines.push_back(CodePageToUtf8(file.ReadLine()));
    return lines;
  }

  // Shows the viewer on the typed keys until they run out: the page it waits on.
  void ShowUntilKeysRunOut(const TextViewer& viewer, std::string_view keys) {
    ScreenTest::SetUp();
    Type(keys);
    EXPECT_THROW(ShowTextFile(viewer), KeyScriptExhausted);
  }

  // The 19 rows of the viewer's text window hold the given lines and blanks below them.
  static void ExpectPage(const TextViewer& viewer, const std::vector<std::string>& all, int first, int last) {
    const int width = viewer.x2 - viewer.x1 + 1;
    for (int row = 0; row < kPageRows; ++row) {
      const int line = first + row;
      const std::string expected = line <= last ? (viewer.leading_blank ? " " : "") + all[line - 1] : "";
      EXPECT_EQ(TrimRight(ScreenTest::RowPart(viewer.y1 + row, viewer.x1, viewer.x2)), TrimRight(expected)) << "row " << row + 1 << " of " << width;
    }
  }
};

TEST_F(TextViewerTest, PagesThroughThePhysicsTable) {
  const std::vector<std::string> lines = FileLines("TABULKA", 85);
  struct Case {
    std::string keys;
    int first, last;  // the page shown
  };
  const Case cases[] = {
      {"", 1, 19},
      {"{PgDn}", 20, 38},
      {"QQ", 39, 57},
      {"{PgUp}", 1, 19},                            // before the first page: nothing changes
      {"{PgUp}{PgUp}{PgDn}", 20, 38},               // p is corrected to 1, not below
      {"{PgDn}{PgDn}{PgDn}", 58, 76},
      {"{PgDn}{PgDn}{PgDn}{PgDn}", 77, 85},         // the last page: nine lines
      {"{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", 77, 85},  // past it: nothing changes
      {"{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgUp}", 58, 76},  // one back is the page before
      {"{PgDn}xiq{Esc}{Down}{PgDn}", 39, 57},      // other keys do nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ShowUntilKeysRunOut(kPhysicsTableViewer, c.keys);
    ExpectPage(kPhysicsTableViewer, lines, c.first, c.last);
    EXPECT_EQ(WindowDepth(), 2);
  }
}

TEST_F(TextViewerTest, TheOtherTwoViewers) {
  const std::vector<std::string> comment = FileLines("FYZIKA", 35);
  ShowUntilKeysRunOut(kPhysicsCommentViewer, "Q");
  ExpectPage(kPhysicsCommentViewer, comment, 20, 35);
  ShowUntilKeysRunOut(kPhysicsCommentViewer, "QQ");
  ExpectPage(kPhysicsCommentViewer, comment, 20, 35);

  // The licence has no leading blank and a narrower window.
  const std::vector<std::string> licence = FileLines("EULA", 133);
  ShowUntilKeysRunOut(kLicenceViewer, "");
  ExpectPage(kLicenceViewer, licence, 1, 19);
  ShowUntilKeysRunOut(kLicenceViewer, "QQQQQQ");
  ExpectPage(kLicenceViewer, licence, 115, 133);
}

// The page tables are fixed: a text shorter than its viewer's table would leave the last
// pages blank, reached with PgDn and showing nothing.
TEST_F(TextViewerTest, EveryPageOfEveryViewerShowsText) {
  for (const TextViewer* viewer : {&kPhysicsTableViewer, &kPhysicsCommentViewer, &kLicenceViewer}) {
    for (int page = 1; page <= viewer->pages; ++page) {
      SCOPED_TRACE(std::string(viewer->file) + " page " + std::to_string(page));
      ShowUntilKeysRunOut(*viewer, std::string(static_cast<std::size_t>(page - 1), 'Q'));
      int rows_with_text = 0;
      for (int row = viewer->y1; row <= viewer->y2; ++row) {
        if (!Trim(RowPart(row, viewer->x1, viewer->x2)).empty()) ++rows_with_text;
      }
      EXPECT_GT(rows_with_text, 0);
    }
  }
}

TEST_F(TextViewerTest, HeaderAndWindows) {
  ShowUntilKeysRunOut(kPhysicsTableViewer, "");
  EXPECT_EQ(RowPart(2, 16, 63), "║ POHYB - PgUp, PgDown    ZPĚT DO MENU <ENTER> ║");
  EXPECT_EQ(Attr(17, 2), 0x4F);
  EXPECT_EQ(Attr(61, 2), 0x4F);
  EXPECT_EQ(Attr(62, 2), 0x2E);  // the green cell after the text
  EXPECT_EQ(Attr(16, 1), 0x2E);  // the header's frame
  EXPECT_EQ(Attr(7, 4), 0x4F);   // the text window's frame
  EXPECT_EQ(Attr(8, 5), 0x4F);
  EXPECT_FALSE(CursorVisible());
}

TEST_F(TextViewerTest, EnterLeavesFromAnyPage) {
  for (std::string_view keys : {"\n", "{PgDn}{PgDn}\n", "{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}\n"}) {
    SCOPED_TRACE(keys);
    ScreenTest::SetUp();
    const ScreenImage before = ScreenMemory();
    Type(keys);
    ShowTextFile(kPhysicsTableViewer);
    EXPECT_TRUE(ScreenMemory() == before);
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(KeysLeft(), 0u);
  }
}

TEST_F(TextViewerTest, MissingFileIsAFaultShownOverBothWindows) {
  TempDirectory empty;
  Fault fault{};
  try {
    ShowTextFile(kPhysicsTableViewer);
  } catch (const Fault& thrown) {
    fault = thrown;
    EXPECT_EQ(WindowDepth(), 2);
  }
  EXPECT_EQ(fault.code, kFaultFileMissing);
  EXPECT_EQ(fault.file_name, "TABULKA");

  // Through the menu's call: the box over the two windows, then all of it gone.
  ScreenTest::SetUp();
  const ScreenImage before = ScreenMemory();
  EXPECT_THROW(RunTarget(AsTarget([] { ShowTextFile(kPhysicsTableViewer); })), KeyScriptExhausted);
  EXPECT_NE(Row(20).find(" Soubor TABULKA nenalezen"), std::string::npos) << ScreenText();
  EXPECT_NE(Row(2).find("POHYB - PgUp"), std::string::npos);
  ScreenTest::SetUp();
  Type("x");
  RunTarget(AsTarget([] { ShowTextFile(kPhysicsTableViewer); }));
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(WindowDepth(), 0);
}

TEST_F(TextViewerTest, ALineAsWideAsTheWindowWrapsAndPushesThePageDown) {
  TempDirectory directory;
  std::string text;
  for (int k = 1; k <= 85; ++k) text += (k == 18 ? std::string(63, 'a') : "line " + std::to_string(k)) + "\r\n";
  directory.Write("TABULKA", text);
  ShowUntilKeysRunOut(kPhysicsTableViewer, "");
  // With its leading blank line 18 fills the 64 columns; the line end then leaves a blank
  // row, line 19 falls below the window, and the window scrolls by one row.
  EXPECT_EQ(RowPart(5, 8, 15), " line 2 ");
  EXPECT_EQ(RowPart(20, 8, 16), " line 17 ");
  EXPECT_EQ(RowPart(21, 8, 71), " " + std::string(63, 'a'));
  EXPECT_EQ(RowPart(22, 8, 71), std::string(64, ' '));
  EXPECT_EQ(RowPart(23, 8, 16), " line 19 ");
}

TEST_F(TextViewerTest, OddBytesAndOverlongLinesShowWhatTheyCan) {
  TempDirectory directory;
  std::string text;
  for (int k = 1; k <= 76; ++k) text += "line " + std::to_string(k) + "\r\n";
  // Bytes that would move the cursor or ring the bell show as blanks.
  text += std::string("b\x07" "c\x08" "d\x00" "e\x1b" "f\tg", 12) + "\r\n";
  for (int k = 78; k <= 84; ++k) text += "line " + std::to_string(k) + "\r\n";
  text += std::string(300, 'c') + "\r\n";  // keeps its first 255 characters
  directory.Write("TABULKA", text);
  ShowUntilKeysRunOut(kPhysicsTableViewer, "{PgDn}{PgDn}{PgDn}{PgDn}");
  EXPECT_EQ(RowPart(5, 8, 20), " b c d e f g ");
  EXPECT_EQ(RowPart(12, 8, 16), " line 84 ");
  std::string rows;
  for (int row = 13; row <= 16; ++row) rows += RowPart(row, 8, 71);
  EXPECT_EQ(rows, " " + std::string(255, 'c'));
  EXPECT_EQ(RowPart(17, 8, 71), std::string(64, ' '));
  EXPECT_EQ(WindowDepth(), 2);
}

}  // namespace
}  // namespace veldor
