// Keys that a terminal sends as sequences starting with ESC, in the real program: only a
// lone Esc ends it, and the numeric keypad works where tmux and screen switch it to
// application mode.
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

}  // namespace
}  // namespace veldor::e2e
