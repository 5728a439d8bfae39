// The terminal host: presents the screen memory on the terminal through the terminal writer
// and reads the keyboard through curses, translating keys to what the PC keyboard delivers.
// Curses keeps the terminal's size and reads, and writes nothing: the writer takes the
// terminal and gives it back, and the host sets the terminal's modes itself. Every way out
// (normal end, Ctrl-C, SIGTERM, SIGHUP, a fatal error) gives the terminal back as it was,
// at the size it had if the program grew it.
#include "platform/host.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/backend.h"
#include "platform/exit.h"
#include "platform/host_session.h"
#include "platform/key_decoder.h"
#include "platform/key_queue.h"
#include "platform/terminal/keys.h"
#include "platform/terminal/presenter.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/locale.h"
#include "platform/terminal/window_size.h"
#include "platform/terminal/writer.h"

namespace veldor {
namespace {

// How long one key read waits before the wait loop looks at the signals again.
constexpr int kPollMilliseconds = 150;
// Esc answers at once, yet the terminal's escape sequences still arrive whole.
constexpr int kEscDelayMilliseconds = 25;
// Reads in a row that fail without waiting before the terminal counts as gone.
constexpr int kFailedReadsForHangup = 20;

class TerminalBackend final : public Backend {
 public:
  int ReadKey() override {
    while (keys_.Empty()) Poll(kPollMilliseconds);
    return keys_.Take();
  }

  void DiscardKeys() override {
    keys_.Clear();
    decoder_.Reset();
    flushinp();
  }

  void Present() override;
  void RingBell() override { RingTerminalBell(); }
  void Sleep(int milliseconds) override;

  // Acts on a signal noted by the handlers; safe here, outside any handler.
  void HandleSignals();
  // Starts reading keys afresh, with the terminal's character set and key sequences.
  void StartKeys(bool utf8) {
    keys_.Reset();
    decoder_ = KeyDecoder(utf8, TerminalKeySequences());
  }
  bool BreakRead() const { return keys_.BreakRead(); }

 private:
  // Reads one key (waiting up to the timeout) into the pending bytes.
  void Poll(int timeout);

  KeyQueue keys_;
  KeyDecoder decoder_;
  int failed_reads_ = 0;
};

struct TerminalState {
  HostSession session;
  TerminalBackend backend;
  termios shell_modes{};    // the terminal's modes as the shell left them
  termios program_modes{};  // raw, without echo, as the keys are read
};

TerminalState& State() {
  static TerminalState state;
  return state;
}

bool Active() { return State().session.Active(); }

// Everything the terminal shows is drawn again: after a resize, a stop, an outside program.
void RepaintAll() {
  InvalidatePresented();
  PresentScreen();
}

void SetModes(const termios& modes) {
  while (::tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

// The terminal given back to the shell (or an outside program): its screen and its modes.
// Not through curses, whose leaving would first send what it prepared on starting.
void GiveTerminalBack() {
  LeaveTerminal();
  SetModes(State().shell_modes);
}

// Back from the shell: the program's modes; the writer takes the screen with the next frame.
void TakeTerminalBack() {
  SetModes(State().program_modes);
  InvalidatePresented();
}

void StopForShell() {
  GiveTerminalBack();
  StopProcess();
  TakeTerminalBack();
  PresentScreen();
}

void TerminalBackend::Present() {
  if (Active()) PresentScreen();
}

void TerminalBackend::HandleSignals() {
  while (const int signal = TakePendingSignal()) {
    switch (signal) {
      case SIGINT:
        // Ctrl-C from outside is Ctrl-Break, as the key is.
        keys_.Break();
        break;
      case SIGTSTP:
        if (Active()) StopForShell();
        break;
      default:
        SignalExit(signal);
    }
  }
}

void TerminalBackend::Poll(int timeout) {
  HandleSignals();
  if (!Active()) {
    // Handed to an outside program: no keys are ours until it is taken back.
    napms(timeout);
    return;
  }
  // The rest of a key that has begun follows at once: what has not come within the Esc
  // delay is not coming.
  const int wait = decoder_.Pending() ? kEscDelayMilliseconds : timeout;
  wtimeout(stdscr, wait);
  const auto started = std::chrono::steady_clock::now();
  const int key = wgetch(stdscr);
  HandleSignals();
  if (key == ERR) {
    decoder_.Pause(keys_.Bytes());
    // A read that fails at once, again and again, is a terminal that has gone away without
    // a SIGHUP (its input at end of file): end as on a hangup instead of spinning.
    const bool at_once = std::chrono::steady_clock::now() - started < std::chrono::milliseconds(wait / 2);
    failed_reads_ = wait > 0 && at_once ? failed_reads_ + 1 : 0;
    if (failed_reads_ >= kFailedReadsForHangup) SignalExit(SIGHUP);
    return;
  }
  failed_reads_ = 0;
  if (key == KEY_RESIZE) {
    RepaintAll();
    return;
  }
  if (!TerminalLargeEnough()) {
    decoder_.Reset();
    keys_.AddWhileTooSmall({key});
    return;
  }
  if (key >= 0 && key <= 0xFF) decoder_.Take(static_cast<std::uint8_t>(key), keys_.Bytes());
}

void TerminalBackend::Sleep(int milliseconds) {
  Present();
  timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) HandleSignals();
}

bool HasCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

bool HasCursorAddressing() { return HasCapability("cup"); }

// Whether the program draws on a screen of its own, which leaving gives the shell's back.
bool HasAlternateScreen() { return HasCapability("smcup"); }

// The last steps of every way out: the terminal given back (unless a suspension gave it
// back already), the signals given back their default handling. Curses' screen is not freed:
// freeing it would send what curses prepared on starting, which the writer sent itself (the
// program ends next).
void CloseScreen(bool given_back) {
  if (!given_back) GiveTerminalBack();
  RestoreSignalHandlers();
}

}  // namespace

std::optional<std::string> StartHost() {
  TerminalState& state = State();
  if (state.session.Started()) return std::nullopt;
  if (!::isatty(STDIN_FILENO)) {
    return "standardní vstup není terminál";
  }
  if (!::isatty(STDOUT_FILENO)) {
    return "standardní výstup není terminál";
  }
  std::setlocale(LC_ALL, "");
  const bool utf8 = LocaleIsUtf8();
  const char* term = std::getenv("TERM");
  const std::string term_name = term && *term ? term : "(nenastaven)";

  // Before curses starts, so that it leaves these signals to us.
  InstallSignalHandlers();
  ::tcgetattr(STDOUT_FILENO, &state.shell_modes);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) {
    RestoreSignalHandlers();
    return "terminál typu " + term_name + " nelze ovládat";
  }
  set_term(screen);
  if (!HasCursorAddressing()) {
    // Nothing sent yet, and nothing is: what curses prepared on starting stays in its buffer.
    SetModes(state.shell_modes);
    RestoreSignalHandlers();
    return "terminál typu " + term_name + " neumí umístit kurzor";
  }
  GrowSmallTerminal();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Keypad mode stays off: curses hands over the bytes the terminal sends, and the key
  // decoder makes the keys of them, whatever mode the terminal's keypad is in.
  meta(stdscr, TRUE);
  ::tcgetattr(STDOUT_FILENO, &state.program_modes);
  StartPresenter(utf8);

  state.backend.StartKeys(utf8);
  state.session.Begin(state.backend);
  SetExitCleanup(StopHost);
  RunExitCleanupOnTerminate();
  return std::nullopt;
}

void StopHost() {
  TerminalState& state = State();
  if (!state.session.Started()) return;
  const bool alternate_screen = HasAlternateScreen();
  if (!state.session.Suspended()) {
    // What the program drew last (at a normal end, the cleared screen) reaches the
    // terminal: without an alternate screen it is what the shell continues on.
    PresentScreen();
  }
  CloseScreen(state.session.Suspended());
  GiveBackTerminalSize();
  // The "^C" of a Ctrl-Break went to the program's own screen, which is gone now: the
  // user sees it on the shell's screen, where a Ctrl-C shows.
  if (alternate_screen && state.backend.BreakRead()) {
    std::fputs("^C\r\n", stdout);
    std::fflush(stdout);
  }
  state.session.End();
}

// Before anything is drawn (the font driver at the start) the terminal is still the shell's:
// only its modes change.
void SuspendHost() {
  if (!State().session.Suspend()) return;
  GiveTerminalBack();
}

// The picture comes back with the next Present, when the program next waits: drawn now, it
// would be sent twice before the first key.
void ResumeHost() {
  if (!State().session.Resume()) return;
  TakeTerminalBack();
}

}  // namespace veldor
