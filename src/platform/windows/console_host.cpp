// The Windows console host: presents screen memory in a screen buffer of its own, sized
// 80 × 25 where the console allows it, and reads the keyboard through the console's input
// records. The console is given back as it was (the shell's buffer, modes, title) on every
// way out: a normal end, Ctrl-C or Ctrl-Break, the console window closed, a fatal error.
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
#include "platform/keyboard.h"
#include "platform/windows/console_keys.h"
#include "platform/windows/console_presenter.h"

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
  if (g_end_requested) ::Sleep(INFINITE);
  return TRUE;
}

class ConsoleBackend final : public Backend {
 public:
  int ReadKey() override {
    while (pending_.empty()) Wait(INFINITE);
    const int byte = pending_.front();
    pending_.pop_front();
    // The program ends on it, having written "^C" on its own screen.
    if (byte == kCtrlBreak) break_read_ = true;
    return byte;
  }

  void DiscardKeys() override {
    pending_.clear();
    FlushConsoleInputBuffer(input_);
  }

  void Present() override;
  void RingBell() override { ::Beep(kBellFrequency, kBellMilliseconds); }
  bool PlaysTones() const override { return true; }
  void ToneOn(int frequency) override { tone_ = std::clamp(frequency, kLowestTone, kHighestTone); }
  void ToneOff() override { tone_ = 0; }
  void Sleep(int milliseconds) override;

  void Start(HANDLE input) {
    input_ = input;
    pending_.clear();
    break_read_ = false;
    tone_ = 0;
  }
  bool BreakRead() const { return break_read_; }

 private:
  // Waits up to the timeout for input or a control event and takes what came.
  void Wait(DWORD timeout);
  void HandleControls();
  void ReadRecords();

  HANDLE input_ = INVALID_HANDLE_VALUE;
  std::deque<int> pending_;
  bool break_read_ = false;
  int tone_ = 0;
};

// The console as the program found it, and its own screen buffer.
struct ConsoleState {
  bool started = false;
  bool suspended = false;
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE output = INVALID_HANDLE_VALUE;  // the shell's screen buffer
  HANDLE screen = INVALID_HANDLE_VALUE;  // the program's
  DWORD input_mode = 0;
  DWORD output_mode = 0;
  CONSOLE_SCREEN_BUFFER_INFO output_info{};
  CONSOLE_CURSOR_INFO output_cursor{};
  std::wstring title;
  ConsoleBackend backend;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

bool Active() { return State().started && !State().suspended; }

// Keys only: no line editing, no echo, and Ctrl-C as a key rather than a signal; size
// changes reported.
constexpr DWORD kProgramInputMode = ENABLE_WINDOW_INPUT;

// A window of at most 80 × 25 cells and at most the given size, at the buffer's top left.
SMALL_RECT WindowWithin(SHORT width, SHORT height) {
  return {0, 0, static_cast<SHORT>(std::min<SHORT>(width, kScreenWidth) - 1),
          static_cast<SHORT>(std::min<SHORT>(height, kScreenHeight) - 1)};
}

// Makes the buffer and its window 80 × 25 as far as the console allows: the window stays
// within the largest the screen can show (wine's console in a terminal: the terminal's
// size), and Windows Terminal keeps the window's own size. A buffer is never smaller than
// its window, so the window first shrinks into 80 × 25, then the buffer is set, then the
// window grows to fill it.
void SizeTo80x25(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(buffer, &info)) return;
  const SMALL_RECT inner = WindowWithin(static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
                                        static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1));
  SetConsoleWindowInfo(buffer, TRUE, &inner);
  SetConsoleScreenBufferSize(buffer, {kScreenWidth, kScreenHeight});
  const COORD largest = GetLargestConsoleWindowSize(buffer);
  if (largest.X <= 0 || largest.Y <= 0) return;
  const SMALL_RECT full = WindowWithin(largest.X, largest.Y);
  SetConsoleWindowInfo(buffer, TRUE, &full);
}

// Puts the program's buffer and modes in place, after the start or an outside program.
void TakeConsole() {
  ConsoleState& state = State();
  SetConsoleActiveScreenBuffer(state.screen);
  SetConsoleMode(state.input, kProgramInputMode);
  SizeTo80x25(state.screen);
  InvalidatePresented();
}

// Gives the shell's buffer and modes back.
void GiveConsoleBack() {
  ConsoleState& state = State();
  SetConsoleActiveScreenBuffer(state.output);
  SetConsoleMode(state.input, state.input_mode);
  SetConsoleMode(state.output, state.output_mode);
}

void ConsoleBackend::Present() {
  if (Active()) PresentScreen();
}

void ConsoleBackend::HandleControls() {
  // The console closed: the program ends as a console program does then.
  if (g_end_requested) ProgramExit(static_cast<int>(STATUS_CONTROL_C_EXIT));
  if (g_break_requested.exchange(false)) {
    // Ctrl-C or Ctrl-Break from the console is Ctrl-Break, as the key is.
    pending_.clear();
    pending_.push_back(kCtrlBreak);
  }
}

void ConsoleBackend::Wait(DWORD timeout) {
  const HANDLE handles[] = {input_, g_wake};
  const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, timeout);
  HandleControls();
  if (woken == WAIT_OBJECT_0) ReadRecords();
}

void ConsoleBackend::ReadRecords() {
  INPUT_RECORD records[kInputRecordsAtOnce];
  DWORD count = 0;
  if (!ReadConsoleInputW(input_, records, kInputRecordsAtOnce, &count)) {
    // The console has gone away: end as when it is closed.
    g_end_requested = true;
    HandleControls();
  }
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      InvalidatePresented();
      Present();
    } else if (record.EventType == KEY_EVENT && !Active()) {
      // Handed to an outside program: no keys are ours.
    } else if (record.EventType == KEY_EVENT && !ConsoleLargeEnough()) {
      // While the console is too small only Ctrl-C counts: the program waits for room.
      std::deque<int> key;
      TranslateKeyEvent(record.Event.KeyEvent, key);
      if (!key.empty() && key.front() == kCtrlBreak) pending_.assign(1, kCtrlBreak);
    } else if (record.EventType == KEY_EVENT) {
      TranslateKeyEvent(record.Event.KeyEvent, pending_);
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

bool StartHost(std::string& error) {
  ConsoleState& state = State();
  if (state.started) return true;
  state.input = GetStdHandle(STD_INPUT_HANDLE);
  state.output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!GetConsoleMode(state.input, &state.input_mode)) {
    error = "standardní vstup není terminál";
    return false;
  }
  if (!GetConsoleMode(state.output, &state.output_mode) ||
      !GetConsoleScreenBufferInfo(state.output, &state.output_info)) {
    error = "standardní výstup není terminál";
    return false;
  }
  GetConsoleCursorInfo(state.output, &state.output_cursor);
  state.screen = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (state.screen == INVALID_HANDLE_VALUE) {
    error = "konzoli nelze ovládat";
    return false;
  }
  std::wstring title(kLongestTitle, L'\0');
  title.resize(GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size())));
  state.title = title;
  SetConsoleTitleW(L"VELDOR");

  if (!g_wake) g_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  g_break_requested = false;
  g_end_requested = false;
  SetConsoleCtrlHandler(OnControl, TRUE);

  StartPresenter(state.screen);
  TakeConsole();
  state.started = true;
  state.suspended = false;
  state.backend.Start(state.input);
  SetBackend(&state.backend);
  SetExitCleanup(StopHost);
  RunExitCleanupOnTerminate();
  return true;
}

void StopHost() {
  ConsoleState& state = State();
  if (!state.started) return;
  // wine's console in a terminal keeps showing the last picture when the shell's buffer
  // comes back; blank, it shows what the shell's (which wine starts blank) has.
  ClearPresented();
  GiveConsoleBack();
  // Switching back restores the shell's window in most consoles; where one kept the
  // program's size, the shell's own comes back here.
  SetConsoleScreenBufferSize(state.output, state.output_info.dwSize);
  SetConsoleWindowInfo(state.output, TRUE, &state.output_info.srWindow);
  SetConsoleTextAttribute(state.output, state.output_info.wAttributes);
  SetConsoleCursorInfo(state.output, &state.output_cursor);
  SetConsoleTitleW(state.title.c_str());
  CloseHandle(state.screen);
  state.screen = INVALID_HANDLE_VALUE;
  FlushConsoleInputBuffer(state.input);
  // The "^C" of a Ctrl-Break went to the program's own buffer, which is gone now: the user
  // sees it in the shell's, where a Ctrl-C shows.
  if (state.backend.BreakRead()) {
    DWORD written = 0;
    WriteConsoleW(state.output, L"^C\r\n", 4, &written, nullptr);
  }
  SetConsoleCtrlHandler(OnControl, FALSE);
  state.started = false;
  state.suspended = false;
  SetBackend(nullptr);
}

void SuspendHost() {
  if (!Active()) return;
  GiveConsoleBack();
  State().suspended = true;
}

void ResumeHost() {
  ConsoleState& state = State();
  if (!state.started || !state.suspended) return;
  state.suspended = false;
  TakeConsole();
  PresentScreen();
}

}  // namespace veldor
