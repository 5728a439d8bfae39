// The Windows console host: presents screen memory in a screen buffer of its own, as large
// as the console's window and at least 80 × 25, and reads the keyboard through the
// console's input records. The console is given back as it was (the shell's buffer, modes,
// title) on every way out: a normal end, Ctrl-C or Ctrl-Break, the console window closed,
// a fatal error.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/host.h"
#include "platform/host_session.h"
#include "platform/key_queue.h"
#include "platform/windows/closing_message.h"
#include "platform/windows/console_api.h"
#include "platform/windows/keys.h"
#include "platform/windows/presenter.h"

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

// What the console's control handler, which runs on a thread of its own, passes to the
// program's thread: noted here, acted on where the program waits.
std::atomic<bool> g_break_requested{false};
std::atomic<bool> g_end_requested{false};
HANDLE g_wake = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    g_break_requested = true;
  } else {
    // The window closed, a logoff or a shutdown: the program ends on its own thread, which
    // gives the console back; the system ends the process when this handler returns, so
    // it waits for that end.
    g_end_requested = true;
  }
  if (g_wake) SetEvent(g_wake);
  if (g_end_requested) ConsoleCalls().AwaitProcessEnd();
  return TRUE;
}

class ConsoleBackend final : public Backend {
 public:
  int ReadKey() override {
    while (keys_.Empty()) Wait(INFINITE);
    return keys_.Take();
  }

  void DiscardKeys() override {
    keys_.Clear();
    ConsoleCalls().FlushInput(input_);
  }

  void Present() override;
  void RingBell() override { ::Beep(kBellFrequency, kBellMilliseconds); }
  bool PlaysTones() const override { return true; }
  void ToneOn(int frequency) override { tone_ = std::clamp(frequency, kLowestTone, kHighestTone); }
  void ToneOff() override { tone_ = 0; }
  void Sleep(int milliseconds) override;

  void Start(HANDLE input) {
    input_ = input;
    keys_.Reset();
    tone_ = 0;
  }
  bool BreakRead() const { return keys_.BreakRead(); }

 private:
  // Waits up to the timeout for input or a control event and takes what came.
  void Wait(DWORD timeout);
  void HandleControls();
  void ReadRecords();

  HANDLE input_ = INVALID_HANDLE_VALUE;
  KeyQueue keys_;
  int tone_ = 0;
};

// The console as the program found it, and its own screen buffer.
struct ConsoleState {
  HostSession session;
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE output = INVALID_HANDLE_VALUE;  // the shell's screen buffer
  HANDLE screen = INVALID_HANDLE_VALUE;  // the program's
  DWORD input_mode = 0;
  DWORD output_mode = 0;
  CONSOLE_SCREEN_BUFFER_INFO output_info{};  // the shell's buffer and window at the start
  CONSOLE_CURSOR_INFO output_cursor{};
  // Where the shell's buffer had its cursor when the program took the console.
  COORD shell_cursor{0, 0};
  std::wstring title;
  ConsoleBackend backend;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

bool Active() { return State().session.Active(); }

// Keys only: no line editing, no echo, and Ctrl-C as a key rather than a signal; size
// changes reported; no mouse input. QuickEdit and insert mode off, which only a mode with
// the extended flags changes (in QuickEdit a click starts a selection, which stops all
// drawing until a key ends it, and that key is lost), where the user's mode carries those
// flags: only then does it say what QuickEdit and insert mode were, and writing it back
// puts them back. Without them the console keeps its own, which no mode read tells.
DWORD ProgramInputMode(DWORD user_mode) { return ENABLE_WINDOW_INPUT | (user_mode & ENABLE_EXTENDED_FLAGS); }

COORD WindowSize(const SMALL_RECT& window) {
  return {static_cast<SHORT>(window.Right - window.Left + 1), static_cast<SHORT>(window.Bottom - window.Top + 1)};
}

// Gives the buffer the size and the window as far as the console allows. A buffer is never
// smaller than its window, so a window larger than the new buffer shrinks into it first.
void Resize(HANDLE buffer, COORD size, SMALL_RECT window) {
  ConsoleApi& console = ConsoleCalls();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!console.GetBufferInfo(buffer, info)) return;
  if (info.dwSize.X != size.X || info.dwSize.Y != size.Y) {
    if (info.srWindow.Right >= size.X || info.srWindow.Bottom >= size.Y) {
      const SMALL_RECT inner{0, 0, static_cast<SHORT>(std::min(WindowSize(info.srWindow).X, size.X) - 1),
                             static_cast<SHORT>(std::min(WindowSize(info.srWindow).Y, size.Y) - 1)};
      console.SetWindow(buffer, inner);
    }
    console.SetBufferSize(buffer, size);
    if (!console.GetBufferInfo(buffer, info)) return;
  }
  const SMALL_RECT& now = info.srWindow;
  if (now.Left != window.Left || now.Top != window.Top || now.Right != window.Right || now.Bottom != window.Bottom) {
    console.SetWindow(buffer, window);
  }
}

// Sizes the program's buffer for a console whose window the user sees at the given size:
// the buffer as large as that window and at least 80 × 25, with nothing of it beyond the
// window, and a smaller window grown to 80 × 25 where the screen has room. The window is
// never made smaller: where the console is a terminal (Windows Terminal), a smaller window
// would leave the terminal's other cells showing the shell's old text.
void SizeForScreen(HANDLE buffer, COORD view) {
  const COORD size{std::max<SHORT>(view.X, kScreenWidth), std::max<SHORT>(view.Y, kScreenHeight)};
  COORD window = size;
  const COORD largest = ConsoleCalls().LargestWindow(buffer);
  if (largest.X > 0 && largest.Y > 0) {
    window = {std::max(view.X, std::min(size.X, largest.X)), std::max(view.Y, std::min(size.Y, largest.Y))};
  }
  Resize(buffer, size, {0, 0, static_cast<SHORT>(window.X - 1), static_cast<SHORT>(window.Y - 1)});
}

// Fits the program's buffer to its window again after the user has resized the window:
// the classic console grows the buffer with a larger window but keeps it when the window
// shrinks, and then scroll bars take cells of the window (an 80 × 25 window shows 77 × 23)
// and the picture would not fit where it did. The window's cells with those of its scroll
// bars are the room the user gave; the buffer becomes that room, at least 80 × 25, and the
// window all of it. A room smaller than 80 × 25 keeps the window the user made, beside a
// buffer of 80 × 25 that can show the picture again once the window is large enough.
void FitToWindow(HANDLE buffer) {
  ConsoleApi& console = ConsoleCalls();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!console.GetBufferInfo(buffer, info)) return;
  const COORD window = WindowSize(info.srWindow);
  COORD room = window;
  if (info.dwSize.X > window.X || info.dwSize.Y > window.Y) {
    const COORD bars = console.ScrollBarCells(buffer);
    if (info.dwSize.Y > window.Y) room.X = static_cast<SHORT>(room.X + bars.X);
    if (info.dwSize.X > window.X) room.Y = static_cast<SHORT>(room.Y + bars.Y);
    const COORD largest = console.LargestWindow(buffer);
    if (largest.X > 0 && largest.Y > 0) room = {std::min(room.X, largest.X), std::min(room.Y, largest.Y)};
  }
  const COORD size{std::max<SHORT>(room.X, kScreenWidth), std::max<SHORT>(room.Y, kScreenHeight)};
  const COORD fitted = room.X >= kScreenWidth && room.Y >= kScreenHeight ? room : window;
  if (size.X == info.dwSize.X && size.Y == info.dwSize.Y && fitted.X == window.X && fitted.Y == window.Y) return;
  Resize(buffer, size, {0, 0, static_cast<SHORT>(fitted.X - 1), static_cast<SHORT>(fitted.Y - 1)});
}

// The size of the window of the buffer the console shows now.
COORD ShownWindow(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!ConsoleCalls().GetBufferInfo(buffer, info)) return {kScreenWidth, kScreenHeight};
  return WindowSize(info.srWindow);
}

// Puts the program's buffer and modes in place, after the start or an outside program.
void TakeConsole() {
  ConsoleState& state = State();
  CONSOLE_SCREEN_BUFFER_INFO shell{};
  if (ConsoleCalls().GetBufferInfo(state.output, shell)) state.shell_cursor = shell.dwCursorPosition;
  const COORD view = ShownWindow(state.output);
  ConsoleCalls().SetActiveBuffer(state.screen);
  ConsoleCalls().SetMode(state.input, ProgramInputMode(state.input_mode));
  SizeForScreen(state.screen, view);
  InvalidatePresented();
}

// Gives the shell's buffer and modes back, the modes bit for bit as they were read. The
// shell's cursor goes back where the shell had it: wine moves it with the program's, and
// the prompt, a "^C" or an outside program's text would land where the program's cursor
// last stood.
void GiveConsoleBack() {
  ConsoleState& state = State();
  ConsoleCalls().SetActiveBuffer(state.output);
  ConsoleCalls().SetMode(state.input, state.input_mode);
  ConsoleCalls().SetMode(state.output, state.output_mode);
  ConsoleCalls().SetCursorPosition(state.output, state.shell_cursor);
}

// The shell's buffer as it was at the start, as far as that keeps the window the size the
// user has it now (a terminal resized while the program ran keeps its size): the buffer
// at least as large as that window, the window at its old place where it fits.
void RestoreShellBuffer(COORD view) {
  const ConsoleState& state = State();
  const COORD old_size = state.output_info.dwSize;
  const COORD size{std::max(old_size.X, view.X), std::max(old_size.Y, view.Y)};
  const SHORT left = std::min<SHORT>(state.output_info.srWindow.Left, static_cast<SHORT>(size.X - view.X));
  const SHORT top = std::min<SHORT>(state.output_info.srWindow.Top, static_cast<SHORT>(size.Y - view.Y));
  Resize(state.output, size,
         {left, top, static_cast<SHORT>(left + view.X - 1), static_cast<SHORT>(top + view.Y - 1)});
}

void ConsoleBackend::Present() {
  if (Active()) PresentScreen();
}

void ConsoleBackend::HandleControls() {
  // The console closed: the program ends as a console program does then.
  if (g_end_requested) ProgramExit(static_cast<int>(STATUS_CONTROL_C_EXIT));
  if (g_break_requested.exchange(false)) {
    // Ctrl-C or Ctrl-Break from the console is Ctrl-Break, as the key is.
    keys_.Break();
  }
}

void ConsoleBackend::Wait(DWORD timeout) {
  const HANDLE handles[] = {input_, g_wake};
  const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, std::min(timeout, kWindowCheckMilliseconds));
  HandleControls();
  if (woken == WAIT_OBJECT_0) ReadRecords();
  // Too small now, or large enough again, or larger: the message, or the picture again.
  if (Active()) {
    FitToWindow(State().screen);
    CheckConsoleWindow();
  }
}

void ConsoleBackend::ReadRecords() {
  INPUT_RECORD records[kInputRecordsAtOnce];
  DWORD count = 0;
  if (!ConsoleCalls().ReadInput(input_, records, kInputRecordsAtOnce, count)) {
    // The console has gone away: end as when it is closed.
    g_end_requested = true;
    HandleControls();
  }
  // A window resized before these records: they are taken with the window fitted, the
  // keys not lost to a message the fitting puts away.
  if (Active()) FitToWindow(State().screen);
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      // The classic console may have moved the buffer's text about (wrapped at the new
      // width): all of it is drawn again.
      InvalidatePresented();
      Present();
    } else if (record.EventType == KEY_EVENT && !Active()) {
      // Handed to an outside program: no keys are ours.
    } else if (record.EventType == KEY_EVENT && !ConsoleLargeEnough()) {
      std::deque<int> key;
      TranslateKeyEvent(record.Event.KeyEvent, key);
      keys_.AddWhileTooSmall(key);
    } else if (record.EventType == KEY_EVENT) {
      TranslateKeyEvent(record.Event.KeyEvent, keys_.Bytes());
    }
  }
}

void ConsoleBackend::Sleep(int milliseconds) {
  Present();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // Beep plays the tone for the time given and returns at once where there is no speaker.
  if (tone_ != 0 && milliseconds > 0) ::Beep(static_cast<DWORD>(tone_), static_cast<DWORD>(milliseconds));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    WaitForSingleObject(g_wake, static_cast<DWORD>(left.count()));
    HandleControls();
  }
}

}  // namespace

std::optional<std::string> StartHost() {
  ConsoleState& state = State();
  if (state.session.Started()) return std::nullopt;
  ConsoleApi& console = ConsoleCalls();
  // A message the program ends with stays on a console that closes with the program.
  SetClosingMessageOutput(ShowClosingMessage);
  state.input = console.StdHandle(STD_INPUT_HANDLE);
  state.output = console.StdHandle(STD_OUTPUT_HANDLE);
  if (!console.GetMode(state.input, state.input_mode)) {
    return "standardní vstup není konzole";
  }
  if (!console.GetMode(state.output, state.output_mode) || !console.GetBufferInfo(state.output, state.output_info)) {
    return "standardní výstup není konzole";
  }
  console.GetCursorInfo(state.output, state.output_cursor);
  state.screen = console.CreateBuffer();
  if (state.screen == INVALID_HANDLE_VALUE) {
    return "konzoli nelze ovládat";
  }
  state.title = console.Title(kLongestTitle);
  console.SetTitle(L"VELDOR");

  if (!g_wake) g_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  g_break_requested = false;
  g_end_requested = false;
  console.SetControlHandler(OnControl, true);

  StartPresenter(state.screen);
  TakeConsole();
  state.backend.Start(state.input);
  state.session.Begin(state.backend);
  SetExitCleanup(StopHost);
  RunExitCleanupOnTerminate();
  return std::nullopt;
}

void StopHost() {
  ConsoleState& state = State();
  if (!state.session.Started()) return;
  ConsoleApi& console = ConsoleCalls();
  // The size the user sees the window at now, which the shell's buffer keeps.
  const COORD view = ShownWindow(state.session.Suspended() ? state.output : state.screen);
  // wine's console in a terminal keeps showing the last picture when the shell's buffer
  // comes back; blank, it shows what the shell's (which wine starts blank) has.
  ClearPresented();
  GiveConsoleBack();
  RestoreShellBuffer(view);
  console.SetTextAttribute(state.output, state.output_info.wAttributes);
  console.SetCursorInfo(state.output, state.output_cursor);
  console.SetTitle(state.title);
  console.CloseBuffer(state.screen);
  state.screen = INVALID_HANDLE_VALUE;
  console.FlushInput(state.input);
  // The "^C" of a Ctrl-Break went to the program's own buffer, which is gone now: the user
  // sees it in the shell's, where a Ctrl-C shows.
  if (state.backend.BreakRead()) console.WriteText(state.output, L"^C\r\n");
  console.SetControlHandler(OnControl, false);
  state.session.End();
}

void SuspendHost() {
  if (!State().session.Suspend()) return;
  GiveConsoleBack();
}

void ResumeHost() {
  if (!State().session.Resume()) return;
  TakeConsole();
  PresentScreen();
}

}  // namespace veldor
