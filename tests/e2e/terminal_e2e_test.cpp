// What the terminal host does around the program: resizing, signals from outside, and
// giving the terminal back on every way out. The start-up warning is the subject: it waits
// for a key, so the program is at its key wait when the event comes.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <memory>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

constexpr std::string_view kDriverMissing = "!!! Soubor VGACS.COM nenalezen";
constexpr std::string_view kTooSmall = "Okno terminálu je příliš malé: VELDOR potřebuje 80 × 25 znaků.";

class TerminalE2E : public ::testing::Test {
 protected:
  std::unique_ptr<PtyTerminal> StartAtWarning(int columns = 80, int rows = 25) {
    return std::make_unique<PtyTerminal>(lone_.directory(), lone_.program(), columns, rows);
  }

  LoneProgram lone_;
};

TEST_F(TerminalE2E, TooSmallShowsTheMessageAndGrowingRedraws) {
  auto terminal = StartAtWarning();
  ASSERT_TRUE(terminal->WaitForText(kDriverMissing, 13));

  terminal->Resize(70, 20);
  ASSERT_TRUE(terminal->WaitForText(kTooSmall));
  EXPECT_EQ(terminal->ScreenText().find("VGACS"), std::string::npos);
  terminal->Send("\r");  // keys while too small are not for the program
  ASSERT_TRUE(terminal->Settle());  // read by it before the terminal grows

  terminal->Resize(80, 25);
  ASSERT_TRUE(terminal->WaitForText(kDriverMissing, 13));
  EXPECT_EQ(terminal->ScreenText().find("malé"), std::string::npos);
  EXPECT_EQ(terminal->Row(12).substr(0, 6), "   ╔");

  terminal->Send("\r");
  ASSERT_TRUE(terminal->WaitForText(kSplashTitle, 1));
  EndThroughFarewell(*terminal);
}

TEST_F(TerminalE2E, StartedTooSmallWaitsForRoom) {
  auto terminal = StartAtWarning(60, 20);
  ASSERT_TRUE(terminal->WaitForText("VELDOR potřebuje 80 × 25"));
  terminal->Resize(100, 30);
  ASSERT_TRUE(terminal->WaitForText(kDriverMissing, 13));
  // The screen sits at the top-left; the rest stays blank.
  EXPECT_EQ(terminal->Row(26), "");
  EXPECT_EQ(terminal->RowPart(13, 77, 100).find_first_not_of(' '), std::string::npos)
      << terminal->Row(13);
}

TEST_F(TerminalE2E, TooSmallBreaksTheMessageAtBlanks) {
  auto terminal = StartAtWarning(40, 10);
  ASSERT_TRUE(terminal->WaitForText("VELDOR"));
  EXPECT_EQ(terminal->Row(5), " Okno terminálu je příliš malé: VELDOR");
  EXPECT_EQ(terminal->Row(6), "        potřebuje 80 × 25 znaků.");
}

// Ctrl-C from outside is Ctrl-Break; every other signal that would end the process gives
// the terminal back first and then ends it as that signal does.
TEST_F(TerminalE2E, SignalsFromOutsideEndTheProgramCleanly) {
  struct Case {
    int signal;
    int exit_code;
    int ending_signal;  // 0: the program exits with the code
  };
  const Case cases[] = {
      {SIGINT, 255, 0},
      {SIGTERM, 128 + SIGTERM, SIGTERM},
      {SIGHUP, 128 + SIGHUP, SIGHUP},
      {SIGQUIT, 128 + SIGQUIT, SIGQUIT},
      {SIGUSR1, 128 + SIGUSR1, SIGUSR1},
      {SIGPIPE, 128 + SIGPIPE, SIGPIPE},
      {SIGALRM, 128 + SIGALRM, SIGALRM},
      {SIGRTMIN, 128 + SIGRTMIN, SIGRTMIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.signal));
    auto terminal = StartAtWarning();
    ASSERT_TRUE(terminal->WaitForText(kDriverMissing, 13));
    terminal->Signal(c.signal);
    EXPECT_EQ(terminal->WaitForExit(), c.exit_code);
    EXPECT_EQ(terminal->EndingSignal(), c.ending_signal);
    if (c.signal != SIGHUP) ExpectGivenBack(*terminal);
  }
}

TEST_F(TerminalE2E, StoppedAndContinuedGivesBackAndRedraws) {
  auto terminal = StartAtWarning();
  ASSERT_TRUE(terminal->WaitForText(kDriverMissing, 13));
  terminal->Signal(SIGTSTP);
  ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Stopped(); }));
  terminal->Settle();
  // Stopped, it has given the terminal back to the shell.
  EXPECT_FALSE(terminal->AltScreen());
  EXPECT_TRUE(terminal->CursorVisible());
  EXPECT_TRUE(terminal->TerminalModesRestored());

  terminal->Signal(SIGCONT);
  ASSERT_TRUE(terminal->WaitForText(kDriverMissing, 13));
  EXPECT_TRUE(terminal->AltScreen());
  EXPECT_EQ(terminal->Row(12).substr(0, 6), "   ╔");
  terminal->Send("\r");
  ASSERT_TRUE(terminal->WaitForText(kSplashTitle, 1));
  EndThroughFarewell(*terminal);
}

}  // namespace
}  // namespace veldor::e2e

namespace veldor::e2e {
namespace {

// Where the terminal has no screen of the program's own, the shell continues on what the
// program left: the cleared screen, not the farewell over the splash.
TEST(WithoutAlternateScreenE2E, TheProgramLeavesAClearScreen) {
  for (const char* term : {"vt100", "linux", "ansi"}) {
    SCOPED_TRACE(term);
    PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, term);
    ASSERT_TRUE(terminal.WaitForText(kSplashTitle, 1));
    EXPECT_FALSE(terminal.EverUsedAltScreen());
    EndThroughFarewell(terminal);
    EXPECT_EQ(terminal.ScreenText(), std::string(25, '\n'));
  }
}

}  // namespace
}  // namespace veldor::e2e

namespace veldor::e2e {
namespace {

// A terminal that goes away without a SIGHUP leaves the program's input at its end: the
// program ends as on a hangup instead of spinning on reads that fail at once.
TEST(TerminalGoneE2E, EndOfInputEndsTheProgramAsAHangup) {
  EXPECT_EQ(RunUntilTheTerminalGoesAway(VELDOR_BINARY_DIR, "MATEMATIKA"), 128 + SIGHUP);
}

// Without a UTF-8 locale the frames are the terminal's line characters, the letters lose
// their accents, each byte typed is a character of the locale's own set, and the arrow
// keys still arrive whole.
TEST(WithoutUtf8E2E, LineCharactersPlainLettersAndTheKeysStillWork) {
  PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, "xterm-256color", "C");
  ASSERT_TRUE(terminal.WaitForText("HLAVNI MENU <TAB>", 25));
  EXPECT_FALSE(terminal.Shows("Í"));
  EXPECT_EQ(terminal.RowPart(5, 8, 21), "┌────────────┐");
  terminal.Send("\x1b[B");
  ASSERT_TRUE(terminal.WaitForText("│   FYZIKA   │", 7));
  EXPECT_EQ(terminal.Colours(10, 7).background, 1) << "the bar on FYZIKA";
  terminal.Send("\x1b[A\r\x1b[B\r\r\r\r");  // MATEMATIKA, ARITMETIKA and on to a dialog's line
  ASSERT_TRUE(terminal.WaitForText("Zadejte"));
  terminal.Send("1\xc3\xa9" "2");  // an é in UTF-8 is two bytes that the C locale lacks
  ASSERT_TRUE(terminal.WaitForText("│12", 13));
  EXPECT_EQ(terminal.RowPart(13, 4, 8), "│12  ");
}

}  // namespace
}  // namespace veldor::e2e
