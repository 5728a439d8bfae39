// What happens to the terminal while a calculator dialog waits in the middle of a typed
// line: a resize, a terminal made too small and grown again, a stop and continue. Each time
// the dialog comes back exactly as it was, the half-typed line included, and the next keys
// finish the calculation as if nothing had happened.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "leaf_walk.h"
#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

// PLOŠNÉ ÚTVARY › KRUH: the area from the radius; the radius half typed.
const Leaf kCircle{{"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY"}, "KRUH", "s\n1\n1", " Výsledek : s = 3.14150 cm²"};
constexpr std::string_view kTooSmall = "VELDOR potřebuje 80 × 25";

class DialogTerminalE2E : public ::testing::Test {
 protected:
  // Opens the circle dialog and types up to the half-typed radius.
  void OpenDialog() {
    ASSERT_TRUE(terminal_.WaitForText("MATEMATIKA"));
    GoToEntry(terminal_, PathOf(kCircle));
    menus_ = Picture(terminal_);
    terminal_.Send("\r");
    TypeKeys(terminal_, kCircle.keys);
    ASSERT_TRUE(terminal_.WaitForText(" Zadejte r : 1", 15));
    ASSERT_TRUE(terminal_.CursorVisible());
    dialog_ = Picture(terminal_);
  }

  // The dialog is back as it was; Enter ends the radius, the result comes, and the closing
  // key brings the menus back.
  void ExpectDialogGoesOn() {
    EXPECT_TRUE(WaitForPicture(terminal_, dialog_)) << terminal_.ScreenText();
    EXPECT_TRUE(terminal_.CursorVisible());
    terminal_.Send("\r");
    ASSERT_TRUE(terminal_.WaitForText(kCircle.result));
    terminal_.Send("x");
    EXPECT_TRUE(WaitForPicture(terminal_, menus_)) << terminal_.ScreenText();
    EndThroughFarewell(terminal_);
  }

  PtyTerminal terminal_{VELDOR_BINARY_DIR};
  std::string menus_;
  std::string dialog_;
};

TEST_F(DialogTerminalE2E, ResizedLargerKeepsTheDialogAtTheTopLeft) {
  OpenDialog();
  terminal_.Resize(100, 30);
  terminal_.Settle();
  EXPECT_EQ(terminal_.Row(30), "");
  EXPECT_EQ(terminal_.RowPart(13, 81, 100).find_first_not_of(' '), std::string::npos) << terminal_.Row(13);
  ExpectDialogGoesOn();
}

TEST_F(DialogTerminalE2E, TooSmallThenLargeEnoughAgain) {
  OpenDialog();
  terminal_.Resize(60, 20);
  ASSERT_TRUE(terminal_.WaitForText(kTooSmall));
  terminal_.Send("9");  // not for the program while it cannot be seen
  ASSERT_TRUE(terminal_.Settle());  // read by it before the terminal grows
  terminal_.Resize(80, 25);
  ExpectDialogGoesOn();
}

TEST_F(DialogTerminalE2E, StoppedAndContinued) {
  OpenDialog();
  terminal_.Signal(SIGTSTP);
  ASSERT_TRUE(terminal_.WaitFor([&] { return terminal_.Stopped(); }));
  terminal_.Settle();
  EXPECT_FALSE(terminal_.AltScreen());
  EXPECT_TRUE(terminal_.TerminalModesRestored());
  terminal_.Signal(SIGCONT);
  EXPECT_TRUE(terminal_.WaitFor([&] { return terminal_.AltScreen(); }));
  ExpectDialogGoesOn();
}

}  // namespace
}  // namespace veldor::e2e
