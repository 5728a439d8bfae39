#include "platform/terminal/presenter.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "pty_screen.h"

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
  pty.presenter().Present();

  // The first row as xterm-256color gets it: blink and white on white, the no-break
  // space, then bright white on blue without blink, and the V.
  const std::string sent = pty.Take();
  const std::size_t space = sent.find("\u00A0");
  ASSERT_NE(space, std::string::npos);
  EXPECT_NE(sent.rfind("5m", space), std::string::npos);
  const std::string before_v = sent.substr(space + 2, sent.find('V', space) - space - 2);
  EXPECT_NE(before_v.find("\x1b[0m\x1b[97m\x1b[44m"), std::string::npos) << before_v;
  EXPECT_EQ(before_v.find("5m"), std::string::npos) << before_v;
}

// The presenter leaves the cursor where it drew last, which curses does not know. On a
// terminal whose clear does not fill with the colour in use (screen), curses clears in
// that colour row by row from where it believes the cursor is: the terminal must be
// cleared, which homes the cursor, before those rows, or the first row keeps what it showed.
TEST(Presenter, TheTooSmallMessageClearsFromTheTopRow) {
  PtyScreen pty("screen");
  ASSERT_TRUE(pty.ok());
  ResetConsole();
  pty.presenter().Present();
  ScreenMemory()[2 * (12 * kScreenWidth + 40)] = 'X';  // the last cell drawn, mid-screen
  pty.presenter().Present();
  pty.Take();

  resizeterm(20, 70);
  pty.presenter().Present();
  const std::string sent = pty.Take();
  const std::size_t blanks = sent.find(std::string(70, ' '));
  ASSERT_NE(blanks, std::string::npos) << sent;
  EXPECT_NE(sent.substr(0, blanks).find(tigetstr(const_cast<char*>("clear"))), std::string::npos)
      << sent.substr(0, blanks);
}

}  // namespace
}  // namespace veldor
