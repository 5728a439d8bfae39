// The Windows console host (console_host.h): taking the console and giving it back, the keys
// from its input records, the waits, and what its control handler asks for.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/windows/closing_message.h"
#include "platform/windows/console_host.h"
#include "platform/windows/keys.h"
#include "platform/windows/window_fit.h"

namespace veldor {
namespace {

// The bell: a short tone of the PC speaker's usual pitch.
constexpr DWORD kBellFrequency = 800;
constexpr DWORD kBellMilliseconds = 60;
// The frequencies Beep accepts.
constexpr int kLowestTone = 37;
constexpr int kHighestTone = 32767;
constexpr DWORD kInputRecordsAtOnce = 64;
constexpr std::size_t kLongestTitle = 1024;
// How often a wait for a key looks at the console's window: the classic console reports
// no change of its window, only of its buffer.
constexpr DWORD kWindowCheckMilliseconds = 250;

// What the console's control handler passes to the program's thread: noted here, acted on
// where the program waits. The system calls the handler on a thread of its own with the
// event alone, so what it reaches lies outside the host, and only atomically.
std::atomic<bool> g_break_requested{false};
std::atomic<bool> g_end_requested{false};
// Signalled by the handler, to wake a wait; made once, and never closed, since a handler
// may still run while the program ends.
std::atomic<HANDLE> g_wake{nullptr};
// The console the started host runs on, where the handler waits for the end.
std::atomic<ConsoleApi*> g_handler_console{nullptr};

BOOL WINAPI OnControl(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    g_break_requested = true;
  } else {
    // The window closed, a logoff or a shutdown: the program ends on its own thread, which
    // gives the console back; the system ends the process when this handler returns, so
    // it waits for that end.
    g_end_requested = true;
  }
  if (const HANDLE wake = g_wake) SetEvent(wake);
  if (g_end_requested) {
    if (ConsoleApi* console = g_handler_console) console->AwaitProcessEnd();
  }
  return TRUE;
}

// Keys only: no line editing, no echo, and Ctrl-C as a key rather than a signal; size
// changes reported; no mouse input. QuickEdit and insert mode off, which only a mode with
// the extended flags changes (in QuickEdit a click starts a selection, which stops all
// drawing until a key ends it, and that key is lost), where the user's mode carries those
// flags: only then does it say what QuickEdit and insert mode were, and writing it back
// puts them back. Without them the console keeps its own, which no mode read tells.
DWORD ProgramInputMode(DWORD user_mode) { return ENABLE_WINDOW_INPUT | (user_mode & ENABLE_EXTENDED_FLAGS); }

}  // namespace

std::unique_ptr<Host> MakeHost() { return std::make_unique<ConsoleHost>(SystemConsole()); }

ConsoleHost::~ConsoleHost() { ConsoleHost::Stop(); }

void ConsoleHost::TakeConsole() {
  CONSOLE_SCREEN_BUFFER_INFO shell{};
  if (console_.GetBufferInfo(output_, shell)) shell_cursor_ = shell.dwCursorPosition;
  const COORD view = ShownWindow(console_, output_);
  console_.SetActiveBuffer(screen_);
  console_.SetMode(input_, ProgramInputMode(input_mode_));
  SizeForScreen(console_, screen_, view);
  presenter_.Invalidate();
}

// The modes go back bit for bit as they were read. The shell's cursor goes back where the
// shell had it: wine moves it with the program's, and the prompt, a "^C" or an outside
// program's text would land where the program's cursor last stood.
void ConsoleHost::GiveConsoleBack() {
  console_.SetActiveBuffer(output_);
  console_.SetMode(input_, input_mode_);
  console_.SetMode(output_, output_mode_);
  console_.SetCursorPosition(output_, shell_cursor_);
}

std::optional<std::string> ConsoleHost::Start() {
  if (session_.Started()) return std::nullopt;
  input_ = console_.StdHandle(STD_INPUT_HANDLE);
  output_ = console_.StdHandle(STD_OUTPUT_HANDLE);
  if (!console_.GetMode(input_, input_mode_)) {
    return "standardní vstup není konzole";
  }
  if (!console_.GetMode(output_, output_mode_) || !console_.GetBufferInfo(output_, output_info_)) {
    return "standardní výstup není konzole";
  }
  console_.GetCursorInfo(output_, output_cursor_);
  screen_ = console_.CreateBuffer();
  if (screen_ == INVALID_HANDLE_VALUE) {
    return "konzoli nelze ovládat";
  }
  title_ = console_.Title(kLongestTitle);
  console_.SetTitle(L"VELDOR");

  if (!g_wake) g_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  g_break_requested = false;
  g_end_requested = false;
  g_handler_console = &console_;
  console_.SetControlHandler(OnControl, true);

  presenter_.Start(screen_);
  TakeConsole();
  keys_.Reset();
  tone_ = 0;
  session_.Begin();
  return std::nullopt;
}

void ConsoleHost::Stop() {
  if (!session_.Started()) return;
  // The size the user sees the window at now, which the shell's buffer keeps.
  const COORD view = ShownWindow(console_, session_.Suspended() ? output_ : screen_);
  // wine's console in a terminal keeps showing the last picture when the shell's buffer
  // comes back; blank, it shows what the shell's (which wine starts blank) has.
  presenter_.Clear();
  GiveConsoleBack();
  RestoreShellBuffer(console_, output_, output_info_, view);
  console_.SetTextAttribute(output_, output_info_.wAttributes);
  console_.SetCursorInfo(output_, output_cursor_);
  console_.SetTitle(title_);
  console_.CloseBuffer(screen_);
  screen_ = INVALID_HANDLE_VALUE;
  console_.FlushInput(input_);
  // The "^C" of a Ctrl-Break went to the program's own buffer, which is gone now: the user
  // sees it in the shell's, where a Ctrl-C shows.
  if (keys_.BreakRead()) console_.WriteText(output_, L"^C\r\n");
  console_.SetControlHandler(OnControl, false);
  g_handler_console = nullptr;
  session_.End();
}

void ConsoleHost::Suspend() {
  if (!session_.Suspend()) return;
  GiveConsoleBack();
}

void ConsoleHost::Resume() {
  if (!session_.Resume()) return;
  TakeConsole();
  presenter_.Present();
}

int ConsoleHost::ReadKey() {
  while (keys_.Empty()) Wait(INFINITE);
  return keys_.Take();
}

void ConsoleHost::DiscardKeys() {
  keys_.Clear();
  if (session_.Started()) console_.FlushInput(input_);
}

void ConsoleHost::Present() {
  if (session_.Active()) presenter_.Present();
}

void ConsoleHost::RingBell() { ::Beep(kBellFrequency, kBellMilliseconds); }

void ConsoleHost::ToneOn(int frequency) { tone_ = std::clamp(frequency, kLowestTone, kHighestTone); }

void ConsoleHost::PrintClosingMessage(std::string_view utf8) { ShowClosingMessage(console_, utf8); }

void ConsoleHost::HandleControls() {
  // The console closed: the program ends as a console program does then.
  if (g_end_requested) End(static_cast<int>(STATUS_CONTROL_C_EXIT));
  if (g_break_requested.exchange(false)) {
    // Ctrl-C or Ctrl-Break from the console is Ctrl-Break, as the key is.
    keys_.Break();
  }
}

void ConsoleHost::Wait(DWORD timeout) {
  const HANDLE handles[] = {input_, g_wake};
  const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, std::min(timeout, kWindowCheckMilliseconds));
  HandleControls();
  if (woken == WAIT_OBJECT_0) ReadRecords();
  // Too small now, or large enough again, or larger: the message, or the picture again.
  if (session_.Active()) {
    FitToWindow(console_, screen_);
    presenter_.CheckWindow();
  }
}

void ConsoleHost::ReadRecords() {
  INPUT_RECORD records[kInputRecordsAtOnce];
  DWORD count = 0;
  if (!console_.ReadInput(input_, records, kInputRecordsAtOnce, count)) {
    // The console has gone away: end as when it is closed.
    g_end_requested = true;
    HandleControls();
  }
  // A window resized before these records: they are taken with the window fitted, the
  // keys not lost to a message the fitting puts away.
  if (session_.Active()) FitToWindow(console_, screen_);
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      // The classic console may have moved the buffer's text about (wrapped at the new
      // width): all of it is drawn again.
      presenter_.Invalidate();
      Present();
    } else if (record.EventType == KEY_EVENT && !session_.Active()) {
      // Handed to an outside program: no keys are ours.
    } else if (record.EventType == KEY_EVENT && !presenter_.LargeEnough()) {
      std::deque<int> key;
      TranslateKeyEvent(record.Event.KeyEvent, key);
      keys_.AddWhileTooSmall(key);
    } else if (record.EventType == KEY_EVENT) {
      TranslateKeyEvent(record.Event.KeyEvent, keys_.Bytes());
    }
  }
}

void ConsoleHost::Sleep(int milliseconds) {
  Present();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // Beep plays the tone for the time given and returns at once where there is no speaker.
  if (tone_ != 0 && milliseconds > 0) ::Beep(static_cast<DWORD>(tone_), static_cast<DWORD>(milliseconds));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Before the start no control event can come: a plain wait.
    if (const HANDLE wake = g_wake) {
      WaitForSingleObject(wake, static_cast<DWORD>(left.count()));
    } else {
      ::Sleep(static_cast<DWORD>(left.count()));
    }
    HandleControls();
  }
}

}  // namespace veldor
