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
#include <memory>

#include "platform/host_session.h"
#include "platform/key_decoder.h"
#include "platform/key_queue.h"
#include "platform/posix/locale.h"
#include "platform/posix/services.h"
#include "platform/posix/signals.h"
#include "platform/terminal/keys.h"
#include "platform/terminal/presenter.h"
#include "platform/terminal/window_size.h"
#include "platform/terminal/writer.h"
#include "platform/user_language.h"

namespace veldor {
namespace {

// How long one key read waits before the wait loop looks at the signals again.
constexpr int kPollMilliseconds = 150;
// Esc answers at once, yet the terminal's escape sequences still arrive whole.
constexpr int kEscDelayMilliseconds = 25;
// Reads in a row that fail without waiting before the terminal counts as gone.
constexpr int kFailedReadsForHangup = 20;

bool HasCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

bool HasCursorAddressing() { return HasCapability("cup"); }

// Whether the program draws on a screen of its own, which leaving gives the shell's back.
bool HasAlternateScreen() { return HasCapability("smcup"); }

void SetModes(const termios& modes) {
  while (::tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

// Nothing of the terminal is touched until Start: a host only made (the in-process tests
// make one to open files) leaves the terminal as it is.
class TerminalHost final : public Host {
 public:
  std::optional<std::string> Start() override;
  void Stop() override;
  void Suspend() override;
  void Resume() override;

  int ReadKey() override {
    while (keys_.Empty()) Poll(kPollMilliseconds);
    return keys_.Take();
  }
  void DiscardKeys() override {
    keys_.Clear();
    decoder_.Reset();
    flushinp();
  }
  void Present() override {
    if (session_.Active()) presenter_.Present();
  }
  void RingBell() override { writer_.RingBell(); }
  void Sleep(int milliseconds) override;

  HostSystem System() const override { return HostSystem::kUnix; }
  std::string_view BuiltWith() const override { return "C++ s knihovnou ncurses"; }
  // A terminal's font is its own business: the font driver of the PC is started, as there.
  bool ShowsCodePage() const override { return false; }
  std::string ProgramDirectory(const char* argv0) const override { return posix::ProgramDirectory(argv0); }
  StartResult StartProgram(const std::string& path, const std::string& tail) override {
    return posix::StartProgram(path, tail);
  }
  void PrintText(std::FILE* stream, std::string_view utf8) const override { posix::PrintInLocale(stream, utf8); }
  bool UserReadsCzech() const override { return EnvironmentMessagesAreCzech(); }

 private:
  // Reads one key (waiting up to the timeout) into the pending bytes.
  void Poll(int timeout);
  // Acts on a signal noted by the handlers; safe here, outside any handler.
  void HandleSignals();
  // Everything the terminal shows is drawn again: after a resize, a stop, an outside
  // program.
  void RepaintAll();
  // The terminal given back to the shell (or an outside program): its screen and its
  // modes. Not through curses, whose leaving would first send what it prepared on starting.
  void GiveTerminalBack();
  // Back from the shell: the program's modes; the writer takes the screen with the next
  // frame.
  void TakeTerminalBack();
  void StopForShell();

  HostSession session_;
  TerminalWriter writer_;
  TerminalPresenter presenter_{writer_};
  TerminalWindowSize window_;
  KeyQueue keys_;
  KeyDecoder decoder_;
  int failed_reads_ = 0;
  termios shell_modes_{};    // the terminal's modes as the shell left them
  termios program_modes_{};  // raw, without echo, as the keys are read
};

void TerminalHost::RepaintAll() {
  presenter_.Forget();
  presenter_.Present();
}

void TerminalHost::GiveTerminalBack() {
  writer_.Leave();
  SetModes(shell_modes_);
}

void TerminalHost::TakeTerminalBack() {
  SetModes(program_modes_);
  presenter_.Forget();
}

void TerminalHost::StopForShell() {
  GiveTerminalBack();
  posix::StopProcess();
  TakeTerminalBack();
  presenter_.Present();
}

void TerminalHost::HandleSignals() {
  while (const int signal = posix::TakePendingSignal()) {
    switch (signal) {
      case SIGINT:
        // Ctrl-C from outside is Ctrl-Break, as the key is.
        keys_.Break();
        break;
      case SIGTSTP:
        if (session_.Active()) StopForShell();
        break;
      default:
        posix::EndAsSignal(*this, signal);
    }
  }
}

void TerminalHost::Poll(int timeout) {
  HandleSignals();
  if (!session_.Active()) {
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
    if (failed_reads_ >= kFailedReadsForHangup) posix::EndAsSignal(*this, SIGHUP);
    return;
  }
  failed_reads_ = 0;
  if (key == KEY_RESIZE) {
    RepaintAll();
    return;
  }
  if (!TerminalPresenter::LargeEnough()) {
    decoder_.Reset();
    keys_.AddWhileTooSmall({key});
    return;
  }
  if (key >= 0 && key <= 0xFF) decoder_.Take(static_cast<std::uint8_t>(key), keys_.Bytes());
}

void TerminalHost::Sleep(int milliseconds) {
  Present();
  timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) HandleSignals();
}

std::optional<std::string> TerminalHost::Start() {
  if (session_.Started()) return std::nullopt;
  if (!::isatty(STDIN_FILENO)) {
    return "standardní vstup není terminál";
  }
  if (!::isatty(STDOUT_FILENO)) {
    return "standardní výstup není terminál";
  }
  std::setlocale(LC_ALL, "");
  const bool utf8 = posix::LocaleIsUtf8();
  const char* term = std::getenv("TERM");
  const std::string term_name = term && *term ? term : "(nenastaven)";

  // Before curses starts, so that it leaves these signals to us.
  posix::InstallSignalHandlers();
  ::tcgetattr(STDOUT_FILENO, &shell_modes_);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) {
    posix::RestoreSignalHandlers();
    return "terminál typu " + term_name + " nelze ovládat";
  }
  set_term(screen);
  if (!HasCursorAddressing()) {
    // Nothing sent yet, and nothing is: what curses prepared on starting stays in its buffer.
    SetModes(shell_modes_);
    posix::RestoreSignalHandlers();
    return "terminál typu " + term_name + " neumí umístit kurzor";
  }
  window_.GrowSmall();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Keypad mode stays off: curses hands over the bytes the terminal sends, and the key
  // decoder makes the keys of them, whatever mode the terminal's keypad is in.
  meta(stdscr, TRUE);
  ::tcgetattr(STDOUT_FILENO, &program_modes_);
  presenter_.Start(utf8);

  keys_.Reset();
  decoder_ = KeyDecoder(utf8, TerminalKeySequences());
  session_.Begin();
  return std::nullopt;
}

// The terminal given back (unless a suspension gave it back already), the signals given
// back their default handling. Curses' screen is not freed: freeing it would send what
// curses prepared on starting, which the writer sent itself (the program ends next). The
// session ends first, so that a way out taken while stopping (no memory left for the last
// picture) does not stop again.
void TerminalHost::Stop() {
  if (!session_.Started()) return;
  const bool suspended = session_.Suspended();
  session_.End();
  const bool alternate_screen = HasAlternateScreen();
  if (!suspended) {
    // What the program drew last (at a normal end, the cleared screen) reaches the
    // terminal: without an alternate screen it is what the shell continues on.
    presenter_.Present();
    GiveTerminalBack();
  }
  posix::RestoreSignalHandlers();
  window_.GiveBack();
  // The "^C" of a Ctrl-Break went to the program's own screen, which is gone now: the
  // user sees it on the shell's screen, where a Ctrl-C shows.
  if (alternate_screen && keys_.BreakRead()) {
    std::fputs("^C\r\n", stdout);
    std::fflush(stdout);
  }
}

// Before anything is drawn (the font driver at the start) the terminal is still the shell's:
// only its modes change.
void TerminalHost::Suspend() {
  if (!session_.Suspend()) return;
  GiveTerminalBack();
}

// The picture comes back with the next Present, when the program next waits: drawn now, it
// would be sent twice before the first key.
void TerminalHost::Resume() {
  if (!session_.Resume()) return;
  TakeTerminalBack();
}

}  // namespace

std::unique_ptr<Host> MakeHost() { return std::make_unique<TerminalHost>(); }

}  // namespace veldor
