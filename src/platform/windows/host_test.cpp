#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/exit.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/windows/console_host.h"
#include "platform/windows/fake_console.h"

namespace veldor {
namespace {

using Kind = FakeConsole::Kind;

struct Ended {
  int code;
};

// An end gives the console back, as it does in the program, and then comes to the test.
class EndingHost final : public ConsoleHost {
 public:
  using ConsoleHost::ConsoleHost;
  [[noreturn]] void End(int code) override {
    Stop();
    throw Ended{code};
  }
};

// The host on a fake console; the program's screen shows "VELDOR" at its top left and
// "Z" at its bottom right.
class ConsoleHostTest : public ::testing::Test {
 protected:
  void Use(Kind kind, COORD view, COORD shell_buffer, SHORT top = 0, COORD largest = {200, 60}) {
    UseHost(nullptr);
    host_.reset();
    console_.emplace(kind, view, shell_buffer, top, largest);
    host_.emplace(*console_);
    UseHost(&*host_);
  }

  void Start() {
    ResetConsole();
    ScreenImage& memory = ScreenMemory();
    for (std::size_t i = 0; i < 6; ++i) memory[2 * i] = static_cast<std::uint8_t>("VELDOR"[i]);
    memory[memory.size() - 2] = 'Z';
    const std::optional<std::string> refusal = host_->Start();
    ASSERT_FALSE(refusal) << *refusal;
    host_->Present();
  }

  void TearDown() override {
    UseHost(nullptr);
    host_.reset();
  }

  FakeConsole& console() { return *console_; }
  ConsoleHost& host() { return *host_; }

  // Whether the user sees the picture at the top left and blanks beside and under it.
  ::testing::AssertionResult SeesPicture() {
    const std::vector<std::wstring> seen = console_->Seen();
    if (seen.size() < kScreenHeight || seen[0].size() < kScreenWidth) return ::testing::AssertionFailure() << "too small";
    if (seen[0].substr(0, 6) != L"VELDOR" || seen[kScreenHeight - 1][kScreenWidth - 1] != L'Z') {
      return ::testing::AssertionFailure() << "no picture:\n" << Text(seen);
    }
    for (std::size_t r = 0; r < seen.size(); ++r) {
      for (std::size_t c = 0; c < seen[r].size(); ++c) {
        if ((r >= kScreenHeight || c >= kScreenWidth) && seen[r][c] != L' ') {
          return ::testing::AssertionFailure() << "'" << static_cast<char>(seen[r][c]) << "' beside the picture at row "
                                               << r + 1 << ", column " << c + 1;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // The rows seen, each ending in '|', a character outside ASCII as '~'.
  static std::string Text(const std::vector<std::wstring>& rows) {
    std::string text;
    for (const std::wstring& row : rows) {
      for (const wchar_t c : row) text += c < 0x80 ? static_cast<char>(c) : '~';
      text += "|\n";
    }
    return text;
  }

  bool SeesTooSmall() {
    for (const std::wstring& row : console_->Seen()) {
      if (row.find(L"příliš malé") != std::wstring::npos) return true;
    }
    return false;
  }

 private:
  std::optional<FakeConsole> console_;
  std::optional<EndingHost> host_;
};

// A host made, stopped and dropped without a start leaves the console as it was; one
// started is given back by its first Stop, and a second changes nothing.
TEST_F(ConsoleHostTest, OnlyAStartedHostTouchesTheConsoleAndItsStopIsGivenOnce) {
  Use(Kind::kClassic, {80, 25}, {80, 300});
  host().Stop();
  EXPECT_EQ(console().title(), L"Příkazový řádek");
  EXPECT_EQ(console().control_handler(), nullptr);
  Start();
  ASSERT_NE(console().shown(), console().shell());
  host().Stop();
  console().SetTitle(L"jiný");
  host().Stop();
  EXPECT_EQ(console().shown(), console().shell());
  EXPECT_EQ(console().title(), L"jiný");
  EXPECT_EQ(console().control_handler(), nullptr);
}

// The modes read at the start are the modes written at the end, bit for bit, and the
// console's QuickEdit and insert mode are as they were: the program turns them off only
// where the user's mode says what they were (with the extended flags).
TEST_F(ConsoleHostTest, QuickEditAndInsertModeAreOffWhileTheProgramRunsAndTheUsersModesComeBack) {
  const struct {
    const char* name;
    DWORD mode;
    bool quick_edit_while_running;  // the console's own, where the mode does not say
  } cases[] = {
      {"QuickEdit on, as the console's default", 0x1F7, false},
      {"QuickEdit off", 0x1B7, false},
      {"QuickEdit and insert mode off, mouse input on", 0x97, false},
      {"no extended flags: the console's QuickEdit untold", 0x7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(Kind::kClassic, {80, 25}, {80, 25});
    console().set_input_mode(c.mode);
    console().set_output_mode(ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    const bool quick_edit = console().quick_edit();
    const bool insert_mode = console().insert_mode();
    Start();
    EXPECT_EQ(console().quick_edit(), c.quick_edit_while_running);
    EXPECT_EQ(console().input_mode() & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE | ENABLE_MOUSE_INPUT), 0u);
    EXPECT_EQ(console().input_mode() & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT), 0u);
    EXPECT_NE(console().input_mode() & ENABLE_WINDOW_INPUT, 0u);
    host().Stop();
    EXPECT_EQ(console().input_mode(), c.mode);
    EXPECT_EQ(console().quick_edit(), quick_edit);
    EXPECT_EQ(console().insert_mode(), insert_mode);
    EXPECT_EQ(console().output_mode(), static_cast<DWORD>(ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING));
  }
}

TEST_F(ConsoleHostTest, TheProgramsBufferFillsTheWindowAndIsAtLeast80x25) {
  const struct {
    const char* name;
    Kind kind;
    COORD view;
    COORD largest;
    COORD window;  // the window the console reports after the start
    bool too_small;
  } cases[] = {
      {"an 80 × 25 window", Kind::kClassic, {80, 25}, {200, 60}, {80, 25}, false},
      {"a larger classic window keeps its size", Kind::kClassic, {120, 30}, {200, 60}, {120, 30}, false},
      {"a larger terminal, its other cells blank", Kind::kTerminal, {120, 30}, {120, 30}, {120, 30}, false},
      {"a smaller classic window grows where the screen has room", Kind::kClassic, {70, 20}, {200, 60}, {80, 25}, false},
      {"a classic window the screen cannot grow", Kind::kClassic, {70, 20}, {76, 22}, {76, 22}, true},
      {"a smaller terminal", Kind::kTerminal, {70, 20}, {70, 20}, {70, 20}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.kind, c.view, {c.view.X, 9001}, 0, c.largest);
    Start();
    const FakeConsole::Buffer& shown = console().buffer(console().shown());
    EXPECT_NE(console().shown(), console().shell());
    EXPECT_EQ(FakeConsole::WindowSize(shown.window).X, c.window.X);
    EXPECT_EQ(FakeConsole::WindowSize(shown.window).Y, c.window.Y);
    // No buffer beyond the window where the window is large enough: no scroll bars.
    if (c.too_small) {
      EXPECT_TRUE(SeesTooSmall());
    } else {
      EXPECT_EQ(shown.size.X, c.window.X);
      EXPECT_EQ(shown.size.Y, c.window.Y);
      EXPECT_TRUE(SeesPicture());
    }
    host().Stop();
  }
}

// The classic console's window shrunk by the user while the program waits for a key: no
// event comes, yet the message shows; only Ctrl-C counts while it does; the window large
// enough again, the picture is back.
TEST_F(ConsoleHostTest, AWindowShrunkWithoutAnEventShowsTheMessageAndTakesOnlyCtrlC) {
  Use(Kind::kClassic, {80, 25}, {80, 300});
  Start();
  bool message_seen = false;
  console().Then([&] { console().UserResizes({70, 20}); });
  console().Key('A', L'a');
  console().Key('C', 3, true, LEFT_CTRL_PRESSED);
  console().Then([&] { message_seen = SeesTooSmall(); });
  console().Then([&] { console().UserResizes({80, 25}); });
  console().Key('B', L'b');
  EXPECT_EQ(host().ReadKey(), kCtrlBreak);
  EXPECT_EQ(host().ReadKey(), 'b');
  EXPECT_TRUE(message_seen);
  EXPECT_TRUE(SeesPicture());
}

// A terminal resized by the user: its buffer follows and an event says so. Larger, the
// picture stays at the top left with blanks beside it where the terminal left stale cells;
// smaller, the message.
TEST_F(ConsoleHostTest, ATerminalResizedWhileTheProgramWaitsShowsThePictureOrTheMessage) {
  Use(Kind::kTerminal, {80, 25}, {80, 25});
  Start();
  bool message_seen = false;
  console().Then([&] { console().UserResizes({60, 20}); });
  console().Then([&] { message_seen = SeesTooSmall(); });
  console().Then([&] { console().UserResizes({100, 32}); });
  console().Key('B', L'b');
  EXPECT_EQ(host().ReadKey(), 'b');
  EXPECT_TRUE(message_seen);
  EXPECT_TRUE(SeesPicture());
}

// The user resizes the window while the program waits for a key: the buffer fits the
// window again each time, with no scroll bars wherever the window holds 80 × 25. The
// classic console grows the buffer with the window and keeps it when the window shrinks,
// and then its scroll bars take 3 columns and 2 rows.
TEST_F(ConsoleHostTest, TheBufferFitsTheWindowAgainAfterEachResize) {
  const struct {
    const char* name;
    Kind kind;
    std::vector<COORD> resized;
    COORD window;  // the window the console reports after the last resize
    COORD buffer;
    bool too_small;
  } cases[] = {
      {"grown: the picture with blanks beside", Kind::kClassic, {{112, 37}}, {112, 37}, {112, 37}, false},
      {"grown, then shrunk to 80 × 25 less the scroll bars", Kind::kClassic, {{112, 37}, {80, 25}}, {80, 25},
       {80, 25}, false},
      {"grown, then shrunk below 80 × 25", Kind::kClassic, {{112, 37}, {70, 20}}, {67, 18}, {80, 25}, true},
      {"shrunk, then 80 × 25 again", Kind::kClassic, {{70, 20}, {80, 25}}, {80, 25}, {80, 25}, false},
      {"a terminal grown, then shrunk back", Kind::kTerminal, {{112, 37}, {80, 25}}, {80, 25}, {80, 25}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.kind, {80, 25}, {80, 300});
    Start();
    // After each resize a Ctrl-C, which counts whether the picture or the message shows.
    for (const COORD view : c.resized) {
      console().Then([&] { console().UserResizes(view); });
      console().Key('C', 3, true, LEFT_CTRL_PRESSED);
      EXPECT_EQ(host().ReadKey(), kCtrlBreak);
    }
    const FakeConsole::Buffer& shown = console().buffer(console().shown());
    EXPECT_EQ(FakeConsole::WindowSize(shown.window).X, c.window.X);
    EXPECT_EQ(FakeConsole::WindowSize(shown.window).Y, c.window.Y);
    EXPECT_EQ(shown.size.X, c.buffer.X);
    EXPECT_EQ(shown.size.Y, c.buffer.Y);
    if (c.too_small) {
      EXPECT_TRUE(SeesTooSmall());
    } else {
      EXPECT_TRUE(SeesPicture());
    }
    host().Stop();
  }
}

// In wine the shell's cursor moves with the program's: it goes back where the shell had
// it, and the "^C" of a Ctrl-C and the prompt after the end land there.
TEST_F(ConsoleHostTest, TheShellsCursorComesBackWhereTheShellHadIt) {
  for (const bool ctrl_c : {false, true}) {
    SCOPED_TRACE(ctrl_c ? "ended by Ctrl-C" : "ended");
    Use(Kind::kClassic, {80, 25}, {80, 300}, 200);
    console().set_cursor_shared(true);
    console().SetCursorPosition(console().shell(), {2, 207});
    Start();
    GotoXY(21, 6);
    host().Present();
    ASSERT_EQ(console().buffer(console().shell()).cursor_position.Y, 5);
    if (ctrl_c) {
      console().control_handler()(CTRL_C_EVENT);
      EXPECT_EQ(host().ReadKey(), kCtrlBreak);
    }
    host().Stop();
    const FakeConsole::Buffer& shell = console().buffer(console().shell());
    EXPECT_EQ(shell.cursor_position.X, 2);
    EXPECT_EQ(shell.cursor_position.Y, 207);
    if (ctrl_c) {
      EXPECT_EQ(shell.written, L"^C\r\n");
      EXPECT_EQ(shell.written_at.X, 2);
      EXPECT_EQ(shell.written_at.Y, 207);
    }
  }
}

// At the end the shell's buffer comes back as it was, except where the user has resized
// the window since: the window keeps the user's size, the buffer holds it.
TEST_F(ConsoleHostTest, TheShellsBufferComesBackWithoutShrinkingTheUsersWindow) {
  const struct {
    const char* name;
    Kind kind;
    COORD view;
    COORD shell_buffer;
    SHORT top;
    COORD resized;  // {0, 0}: not resized
    COORD buffer;   // the shell's after the end
    SMALL_RECT window;
  } cases[] = {
      {"a classic console, scrolled down", Kind::kClassic, {120, 30}, {120, 9001}, 500, {0, 0}, {120, 9001},
       {0, 500, 119, 529}},
      {"a terminal made larger", Kind::kTerminal, {120, 30}, {120, 30}, 0, {130, 35}, {130, 35}, {0, 0, 129, 34}},
      {"a terminal made smaller", Kind::kTerminal, {120, 30}, {120, 30}, 0, {100, 28}, {120, 30}, {0, 0, 99, 27}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.kind, c.view, c.shell_buffer, c.top);
    Start();
    if (c.resized.X != 0) {
      console().Then([&] { console().UserResizes(c.resized); });
      console().Key('B', L'b');
      EXPECT_EQ(host().ReadKey(), 'b');
    }
    const HANDLE program = console().shown();
    host().Stop();
    EXPECT_EQ(console().shown(), console().shell());
    EXPECT_TRUE(console().buffer(program).closed);
    EXPECT_EQ(console().title(), L"Příkazový řádek");
    const FakeConsole::Buffer& shell = console().buffer(console().shell());
    EXPECT_EQ(shell.size.X, c.buffer.X);
    EXPECT_EQ(shell.size.Y, c.buffer.Y);
    EXPECT_EQ(shell.window.Left, c.window.Left);
    EXPECT_EQ(shell.window.Top, c.window.Top);
    EXPECT_EQ(shell.window.Right, c.window.Right);
    EXPECT_EQ(shell.window.Bottom, c.window.Bottom);
  }
}

// The console closed (its window, a logoff, a shutdown) or gone while the program waits
// for a key: the program ends as a console program does then, the console given back.
TEST_F(ConsoleHostTest, AClosedConsoleEndsTheProgramAfterGivingItBack) {
  const struct {
    const char* name;
    DWORD event;  // 0: the console's input fails instead
  } cases[] = {
      {"the window closed", CTRL_CLOSE_EVENT},
      {"a logoff", CTRL_LOGOFF_EVENT},
      {"the console gone", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(Kind::kClassic, {80, 25}, {80, 300});
    Start();
    if (c.event != 0) {
      // The system calls the handler on a thread of its own.
      console().Then([&] { std::thread([&] { console().control_handler()(c.event); }).join(); });
    } else {
      console().Vanish();
    }
    try {
      host().ReadKey();
      ADD_FAILURE() << "a key was read";
    } catch (const Ended& ended) {
      EXPECT_EQ(static_cast<DWORD>(ended.code), static_cast<DWORD>(STATUS_CONTROL_C_EXIT));
    }
    EXPECT_EQ(console().shown(), console().shell());
    EXPECT_EQ(console().input_mode(), 0x1F7u);
  }
}

// No memory left: the message reaches the shell's buffer, after the program's is gone,
// and where the program has its console alone it waits there for a key.
TEST_F(ConsoleHostTest, TheRunTimeErrorWaitsForAKeyOnAConsoleOfItsOwn) {
  Use(Kind::kClassic, {80, 25}, {80, 300});
  console().set_process_count(1);
  Start();
  bool asked = false;
  // Typed once the message shows (the host has thrown away the keys before it, twice).
  console().on_flush(
      [&] {
        console().Then([&] { asked = true; });
        console().Key('X', L'x');
      },
      2);
  try {
    RuntimeErrorExit(203);
  } catch (const Ended& ended) {
    EXPECT_EQ(ended.code, 203);
  }
  const FakeConsole::Buffer& shell = console().buffer(console().shell());
  EXPECT_EQ(shell.written, L"Runtime error 203 at 0001:0203.\r\nStiskněte libovolnou klávesu.");
  EXPECT_TRUE(shell.written_while_shown);
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace veldor
