// The program on the terminal types a user meets, each through its own terminfo strings:
// what every key leaves on the screen is the picture a whole redraw gives, the shell's
// screen survives the program, and a terminal without a screen of the program's own is
// left with its last row clear and the cursor at its start, where the shell goes on.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

// Terminal types with at least 16 colours and 128 pairs, and with 8 colours (bright text as
// bold).
constexpr const char* kSixteenColourTypes[] = {"xterm-256color", "screen-256color", "tmux-256color",
                                               "rxvt-unicode-256color"};
constexpr const char* kEightColourTypes[] = {"xterm", "screen", "linux", "ansi", "rxvt", "cygwin", "cons25"};

// Terminals that cannot hide the cursor: where the program's cursor is off, it rests on the
// last cell drawn, which after a whole redraw is the bottom-right one.
bool HidesCursor(std::string_view term) { return term != "ansi" && term != "cygwin" && term != "cons25"; }

// From the splash screen: the menus, a dialog, a wrong number and its message box, a
// typed line erased, a text viewer paged, and back to the main menu.
constexpr std::string_view kWalk[] = {
    "\r", "\x1b[B", "\r", "\r", "\r", "\r", "\r", "x", "\r", "x", "\r", "12", "\x7f", "\x1b", "x", "\r", "\t",
    "\x1b[B", "\x1b[B", "\x1b[A",
};

// The name of a key of the walk, for the trace of where a picture differs.
std::string KeyName(std::string_view key) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"\r", "{Enter}"}, {"\t", "{Tab}"}, {"\x1b", "{Esc}"}, {"\x7f", "{Bksp}"}, {"\x1b[B", "{Down}"}, {"\x1b[A", "{Up}"},
  };
  for (const auto& [bytes, name] : kNames) {
    if (key == bytes) return std::string(name);
  }
  return std::string(key);
}

// Two runs take the same walk: one key after another in the first, as a user sees it; the
// second draws its whole picture again after every key. Every key must leave both pictures
// alike: what each key sends leaves the terminal as a whole redraw would, however many
// keys came before it.
class TerminalTypeE2E : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminalTypeE2E, EveryKeyLeavesThePictureAWholeRedrawGives) {
  PtyTerminal stepped(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, GetParam());
  PtyTerminal redrawn(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, GetParam());
  ASSERT_TRUE(stepped.WaitForText(kSplashTitle, 1));
  ASSERT_TRUE(redrawn.WaitForText(kSplashTitle, 1));
  std::string typed;
  for (const std::string_view key : kWalk) {
    typed += KeyName(key);
    SCOPED_TRACE("after " + typed);
    for (PtyTerminal* terminal : {&stepped, &redrawn}) {
      const std::size_t before = terminal->BytesReceived();
      terminal->Send(key);
      PumpPast(*terminal, before);
    }
    RedrawWhole(redrawn);
    const bool with_cursor = HidesCursor(GetParam());
    ASSERT_EQ(stepped.Look(with_cursor), redrawn.Look(with_cursor));
  }
  EndThroughFarewell(stepped);
  EndThroughFarewell(redrawn);
}

INSTANTIATE_TEST_SUITE_P(SixteenColours, TerminalTypeE2E, ::testing::ValuesIn(kSixteenColourTypes));
INSTANTIATE_TEST_SUITE_P(EightColours, TerminalTypeE2E, ::testing::ValuesIn(kEightColourTypes));

// What the shell showed before the program started, the cursor on the row after it.
constexpr std::string_view kShellLines = "line-one\r\nline-two\r\n$ veldor\r\n";
const std::string kShellScreen = "line-one\nline-two\n$ veldor\n" + std::string(22, '\n');

// The ways a run ends, each from the main menu; the screen they leave is the shell's, with
// "^C" on the row after it for a Ctrl-C.
struct Ending {
  const char* name;
  std::function<void(PtyTerminal&)> end;
  std::string_view last_row;
};

void StopAndContinue(PtyTerminal& terminal) {
  terminal.Signal(SIGTSTP);
  ASSERT_TRUE(terminal.WaitFor([&] { return terminal.Stopped(); }));
  terminal.Settle();
  EXPECT_EQ(terminal.ScreenText(), kShellScreen) << "while stopped";
  terminal.Signal(SIGCONT);
  ASSERT_TRUE(terminal.WaitForText(kSplashTitle, 1));
  EndThroughFarewell(terminal);
}

const Ending kEndings[] = {
    {"Esc", EndThroughFarewell, ""},
    {"Ctrl-C", [](PtyTerminal& t) { t.Send("\x03"); EXPECT_EQ(t.WaitForExit(), 255); }, "^C"},
    {"SIGTERM", [](PtyTerminal& t) { t.Signal(SIGTERM); EXPECT_EQ(t.WaitForExit(), 128 + SIGTERM); }, ""},
    {"stop and continue", StopAndContinue, ""},
};

// Terminal types with a screen of the program's own (the alternate screen) that the
// emulator has too; rxvt's and cygwin's (mode 47) it lacks.
constexpr const char* kAlternateScreenTypes[] = {"xterm-256color", "tmux-256color", "screen-256color",
                                                 "xterm", "screen"};

class ShellScreenE2E : public ::testing::TestWithParam<const char*> {};

TEST_P(ShellScreenE2E, TheShellsScreenComesBackAsItWas) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, GetParam());
    terminal.ShellPrinted(kShellLines);
    ASSERT_TRUE(terminal.WaitForText(kSplashTitle, 1));
    ending.end(terminal);
    std::string expected = kShellScreen;
    expected.insert(expected.find("veldor\n") + 7, ending.last_row);
    EXPECT_EQ(terminal.ScreenText(), expected);
    EXPECT_FALSE(terminal.AltScreen());
  }
}

INSTANTIATE_TEST_SUITE_P(AlternateScreen, ShellScreenE2E, ::testing::ValuesIn(kAlternateScreenTypes));

// Without a screen of its own the program's last picture stays: the shell goes on at the
// start of the last row, which is cleared for it, whichever way the program ends or stops.
TEST(WithoutAlternateScreenE2E, TheShellGoesOnAtTheStartOfAClearLastRow) {
  const Ending endings[] = {
      {"Ctrl-C", [](PtyTerminal& t) { t.Send("\x03"); EXPECT_EQ(t.WaitForExit(), 255); }, ""},
      {"SIGTERM", [](PtyTerminal& t) { t.Signal(SIGTERM); EXPECT_EQ(t.WaitForExit(), 128 + SIGTERM); }, ""},
      {"stop", [](PtyTerminal& t) {
         t.Signal(SIGTSTP);
         ASSERT_TRUE(t.WaitFor([&] { return t.Stopped(); }));
         t.Settle();
       }, ""},
  };
  for (const char* term : {"linux", "ansi", "cons25"}) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(std::string(term) + ", " + ending.name);
      PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, term);
      ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
      ASSERT_TRUE(terminal.Shows("KONEC", 25));
      ending.end(terminal);
      EXPECT_EQ(terminal.Row(25), "");
      EXPECT_EQ(terminal.CursorPosition(), (std::pair{1, 25}));
      EXPECT_TRUE(terminal.Shows(kSplashTitle, 1));
    }
  }
}

// Each cell's character and colours, row by row.
std::vector<std::string> Cells(const PtyTerminal& terminal) {
  std::vector<std::string> cells;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const CellColours colours = terminal.Colours(column, row);
      cells.push_back(terminal.RowPart(row, column, column) + std::to_string(colours.foreground) + "/" +
                      std::to_string(colours.background));
    }
  }
  return cells;
}

// In the menus the program's cursor is off; a terminal that cannot hide it shows it on the
// last cell a key changed, never one past it.
TEST(CursorThatCannotHideE2E, RestsOnTheLastCellAKeyChanged) {
  for (const char* term : {"ansi", "cygwin", "cons25"}) {
    SCOPED_TRACE(term);
    PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, term);
    ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
    std::string typed;
    for (const std::string_view key : {"\x1b[B", "\x1b[B", "\r", "\x1b[B", "\x1b[A", "\t", "\x1b[B", "\r"}) {
      typed += KeyName(key);
      SCOPED_TRACE("after " + typed);
      const std::vector<std::string> before = Cells(terminal);
      const std::size_t bytes = terminal.BytesReceived();
      terminal.Send(key);
      PumpPast(terminal, bytes);
      const std::vector<std::string> after = Cells(terminal);
      int last = static_cast<int>(after.size()) - 1;
      while (last >= 0 && after[last] == before[last]) --last;
      ASSERT_GE(last, 0) << "the key changed nothing";
      EXPECT_EQ(terminal.CursorPosition(), (std::pair{last % 80 + 1, last / 80 + 1}));
    }
    EndThroughFarewell(terminal);
  }
}

}  // namespace
}  // namespace veldor::e2e
