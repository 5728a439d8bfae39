/*
 * Feeds key scripts to ReadLine through the fixture's Type and compares the returned line, the
 * echo on the screen and the cursor with what is expected.
 */
#include "platform/line_input.h"

#include "harness.h"
#include "platform/console.h"

namespace veldor {
namespace {

class LineInputTest : public ScreenTest {};

TEST_F(LineInputTest, EditingKeys) {
  struct Case {
    const char* keys;
    const char* line;
  };
  const Case cases[] = {
      {"abc\n", "abc"},
      {"abc{Bksp}d\n", "abd"},
      {"abc{^S}{^S}x\n", "ax"},
      {"abc{Esc}de\n", "de"},
      {"abc{^A}z\n", "z"},
      {"a{^Z}{Tab}{^B}b\n", "ab"},  // other control characters are ignored
      {"1{Up}2{Left}{Right}{Down}{Del}\n", "1H2KMPS"},  // extended keys type their scan codes
      {"čř\n", "\x87\xA9"},
      {"\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(ReadLine(), c.line);
  }
}

TEST_F(LineInputTest, EchoAndErasureOnScreen) {
  Type("abcd{Bksp}{Bksp}\n");
  ReadLine();
  EXPECT_EQ(TrimmedRow(1), "ab");
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(WhereX(), 1);
}

TEST_F(LineInputTest, CtrlDAndCtrlFBringBackThePreviousLine) {
  // Each returned line becomes the previous one for the next read: "he" replaces "hello", so
  // Ctrl-F then brings back "he", and after a typed X only its second character.
  Type("hello\n{^D}{^D}\n{^F}\nX{^F}\n");
  EXPECT_EQ(ReadLine(), "hello");
  EXPECT_EQ(ReadLine(), "he");
  EXPECT_EQ(ReadLine(), "he");
  EXPECT_EQ(ReadLine(), "Xe");
}

TEST_F(LineInputTest, TheLineHoldsAtMost126Characters) {
  Type(std::string(130, 'x') + "\n");
  EXPECT_EQ(ReadLine().size(), 126u);
}

TEST_F(LineInputTest, EnterOnTheLastRowScrollsTheWindow) {
  // The window has two rows. "first" leaves the cursor on the lower one, so Enter scrolls "second
  // 7" up to screen row 11.
  SetTextWindow(5, 11, 75, 12);
  WriteLn("first");
  Write("second ");
  Type("7\n");
  ReadLine();
  EXPECT_EQ(RowPart(11, 5, 12), "second 7");
  EXPECT_EQ(WhereY(), 2);
}

}  // namespace
}  // namespace veldor
