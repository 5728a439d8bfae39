// The program as a user starts it: in a real terminal, with and without the font driver
// beside it, and without a terminal at all.
#include <gtest/gtest.h>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

constexpr std::string_view kDriverMissing =
    "!!! Soubor VGACS.COM nenalezen => program bez ceské znakové sady !!!";
constexpr int kWhite = 15;
constexpr int kRed = 1;  // the terminal's red: ANSI numbers colours red, green, yellow, blue

// Without the font driver: the program alone in a directory of its own.
class WithoutDriver : public ::testing::Test {
 protected:
  LoneProgram lone_;
};

TEST(StartupE2E, WithTheDriverTheSplashAndMenuComeAtOnce) {
  PtyTerminal terminal(VELDOR_BINARY_DIR);
  ASSERT_TRUE(terminal.WaitForText(kSplashTitle, 1));
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
  EXPECT_EQ(terminal.ScreenText().find("VGACS.COM"), std::string::npos) << terminal.ScreenText();
  EXPECT_EQ(terminal.Bells(), 0);
  EXPECT_FALSE(terminal.CursorVisible());
  terminal.Send("\x1b");
  ASSERT_TRUE(terminal.WaitForText(kFarewell));
  terminal.Send("x");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectGivenBack(terminal);
}

TEST_F(WithoutDriver, RedWarningEchoesTypingAndEnterGoesOn) {
  PtyTerminal terminal(lone_.directory(), lone_.program());
  ASSERT_TRUE(terminal.WaitForText(kDriverMissing, 13));
  EXPECT_EQ(terminal.RowPart(13, 6, 73), kDriverMissing);
  for (int column : {4, 6, 73, 76}) {
    SCOPED_TRACE(column);
    const CellColours colours = terminal.Colours(column, 13);
    EXPECT_EQ(colours.foreground, kWhite);
    EXPECT_EQ(colours.background, kRed);
  }
  EXPECT_EQ(terminal.RowPart(12, 4, 5), "╔═");
  EXPECT_GE(terminal.Bells(), 1) << "the alarm tones did not sound";

  // One character fits after the message; the next would fill the window's last column and
  // scroll the one-row window.
  terminal.Send("x");
  ASSERT_TRUE(terminal.WaitForText("sady !!!x", 13));
  EXPECT_EQ(terminal.RowPart(13, 74, 74), "x");

  terminal.Send("\r");
  ASSERT_TRUE(terminal.WaitForText(kSplashTitle, 1));
  EXPECT_EQ(terminal.ScreenText().find("VGACS.COM"), std::string::npos) << terminal.ScreenText();
  EndThroughFarewell(terminal);
}

TEST_F(WithoutDriver, CtrlCWhileTheWarningWaitsEndsWith255) {
  PtyTerminal terminal(lone_.directory(), lone_.program());
  ASSERT_TRUE(terminal.WaitForText(kDriverMissing, 13));
  terminal.Send("\x03");
  EXPECT_EQ(terminal.WaitForExit(), 255);
  ExpectGivenBack(terminal);
  // Written where the user sees it after the end: the shell's screen, not the program's.
  EXPECT_EQ(terminal.Row(1), "^C");
}

TEST(StartupE2E, WithoutATerminalOneLineOnStderrAndExitCode1) {
  const PlainRun run = RunWithoutTerminal(VELDOR_BINARY_DIR);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "") << "something was drawn";
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.rfind("veldor: ", 0), 0u) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
}

}  // namespace
}  // namespace veldor::e2e
