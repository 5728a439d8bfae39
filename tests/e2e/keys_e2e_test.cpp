// Keys that a terminal sends as sequences starting with ESC, in the real program: only a
// lone Esc ends it, the numeric keypad works where tmux and screen switch it to
// application mode, and the function keys reach a typed line as the PC's keyboard gives
// them.
#include <gtest/gtest.h>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

TEST(KeysE2E, AltXKeepsTheMainMenuAndKeypadEnterOpensTheEntryInTmux) {
  // tmux's terminal description names no sequence for the application keypad's keys.
  PtyTerminal terminal(VELDOR_BINARY_DIR, "/usr/bin/env", 80, 25, {"TERM=tmux-256color", kProgram});
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));

  terminal.Send("\x1bx");  // Alt+X
  ASSERT_TRUE(terminal.Settle());
  EXPECT_FALSE(terminal.Closed());
  EXPECT_FALSE(terminal.Shows(kFarewell));
  EXPECT_TRUE(terminal.Shows("MATEMATIKA"));

  terminal.Send("\x1bOM");  // keypad Enter
  EXPECT_TRUE(terminal.WaitForText("ARITMETIKA"));

  EndThroughFarewell(terminal);
}

// The PC gives an extended key as 0 and its scan code, and a typed line takes the scan code
// as a character: F10 (68) types D, F11 and F12 (133 and 134) the code page's Ď and Ť, as
// in a Windows console.
TEST(KeysE2E, FunctionKeysTypeTheirScanCodesInALine) {
  PtyTerminal terminal(VELDOR_BINARY_DIR);
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
  terminal.Send("\r\r\r\r");  // MATEMATIKA › ARITMETIKA › ZAKLADNÍ POČÍTÁNÍ › SČÍTÁNÍ
  ASSERT_TRUE(terminal.WaitForText("Vybrali jste operaci +"));
  terminal.Send("1\x1b[21~\x1b[23~\x1b[24~2");
  EXPECT_TRUE(terminal.WaitForText(": 1DĎŤ2"));
  terminal.Send("\x1b");  // Esc erases the typed line
  EXPECT_TRUE(terminal.Settle());
  EXPECT_FALSE(terminal.Shows("1DĎŤ2"));
}

}  // namespace
}  // namespace veldor::e2e
