#include "platform/terminal/presenter.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/terminal/pty_screen.h"

namespace veldor {
namespace {

// Every pair of character byte and attribute is some cell's, the last one too: after the
// terminal's picture is forgotten, a cell of byte 0xFF (a no-break space) with attribute
// 0xFF (blinking white on white) is sent like any other.
TEST(Presenter, SendsEveryCellAfterForgettingThePicture) {
  PtyScreen pty;
  ASSERT_TRUE(pty.ok());
  ResetConsole();
  ScreenImage& memory = ScreenMemory();
  memory[0] = 0xFF;
  memory[1] = 0xFF;
  memory[2] = 'V';
  memory[3] = 0x1F;
  PresentScreen();

  struct Sent {
    int column;
    wchar_t text;
    bool blink;
  };
  for (const Sent& expected : {Sent{0, L'\u00A0', true}, Sent{1, L'V', false}}) {
    SCOPED_TRACE(expected.column);
    cchar_t cell;
    mvwin_wch(stdscr, 0, expected.column, &cell);
    wchar_t text[CCHARW_MAX] = {};
    attr_t attrs = 0;
    short pair = 0;
    getcchar(&cell, text, &attrs, &pair, nullptr);
    EXPECT_EQ(text[0], expected.text);
    EXPECT_EQ((attrs & A_BLINK) != 0, expected.blink);
  }
}

}  // namespace
}  // namespace veldor
