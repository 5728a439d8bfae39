#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/code_page.h"
#include "text_trim.h"

namespace veldor::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// How often a state that comes without output is looked at again.
constexpr std::chrono::milliseconds kLookAgain{5};
// Well past the program's Esc delay (25 ms): a wait for a key that has held this long after
// a lone Esc is the wait that follows the Esc's answer, not the wait for the rest of a key.
constexpr std::chrono::milliseconds kPastEscDelay{100};

// The system calls in which a process waits for input: the terminal, a pipe, a socket.
bool IsInputWait(long call) {
  switch (call) {
    case SYS_read:
    case SYS_readv:
    case SYS_recvfrom:
    case SYS_recvmsg:
    case SYS_ppoll:
    case SYS_pselect6:
    case SYS_epoll_pwait:
#ifdef SYS_poll
    case SYS_poll:
#endif
#ifdef SYS_select
    case SYS_select:
#endif
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
#ifdef SYS_epoll_pwait2
    case SYS_epoll_pwait2:
#endif
      return true;
    default:
      return false;
  }
}

// A file under /proc, "" when it cannot be read: the process may end while it is read.
std::string ProcText(const std::string& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[512];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

// A process's or thread's stat line, from the field after its name (which may hold blanks
// and parentheses): the state letter first, then the parent, the process group, ...
std::string StatAfterName(const std::string& folder) {
  const std::string stat = ProcText(folder + "/stat");
  const std::size_t name_end = stat.rfind(')');
  return name_end == std::string::npos || name_end + 2 > stat.size() ? "" : stat.substr(name_end + 2);
}

// Whether a thread (its folder under /proc) will draw nothing more by itself: stopped,
// ended, or asleep in a wait for input. Asleep in anything else (a pause, a disk read) or
// running, it is still at work.
bool ThreadWaits(const std::string& folder) {
  const std::string stat = StatAfterName(folder);
  if (stat.empty()) return true;  // gone
  switch (stat[0]) {
    case 'T':
    case 't':
    case 'Z':
    case 'X':
      return true;
    case 'S': {
      // The number of the system call it sleeps in, "running" once it has woken. Where the
      // system shows that only for the test's own descendants (Yama), a process that has
      // left the family (a console server started on its own) is taken at its sleep.
      const std::string call_text = ProcText(folder + "/syscall");
      if (call_text.empty()) return true;
      std::istringstream call_number(call_text);
      long call = -1;
      return static_cast<bool>(call_number >> call) && IsInputWait(call);
    }
    default:
      return false;
  }
}

// Whether every thread of every process in the process group waits (see ThreadWaits), with
// one process at least still there. A group whose processes have all ended waits for
// nothing: its terminal is about to close, which is the state to wait for then.
bool GroupWaits(pid_t group) {
  bool alive = false;
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = process.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::istringstream stat(StatAfterName(process.path().string()));
    char state = 0;
    pid_t parent = 0;
    pid_t process_group = 0;
    if (!(stat >> state >> parent >> process_group) || process_group != group) continue;
    alive = alive || (state != 'Z' && state != 'X');
    std::error_code gone;
    for (const auto& thread : std::filesystem::directory_iterator(process.path() / "task", gone)) {
      if (!ThreadWaits(thread.path().string())) return false;
    }
  }
  return alive;
}

// What the program is doing, for the message of a wait that failed: its state (running,
// asleep, stopped), the signals it has not taken yet and those it blocks, and the system
// call each of its threads is in. A signal the program seems not to act on shows here as
// pending: held by a stop, blocked, or waiting for a program that does not run.
std::string ProgramState(pid_t job) {
  const std::string folder = "/proc/" + std::to_string(job);
  std::istringstream status(ProcText(folder + "/status"));
  std::string state;
  for (std::string line; std::getline(status, line);) {
    for (const char* field : {"State:", "SigPnd:", "ShdPnd:", "SigBlk:"}) {
      if (line.starts_with(field)) state += "\n  " + line.replace(line.find('\t'), 1, " ");
    }
  }
  if (state.empty()) return "the program has ended\n";
  std::error_code gone;
  for (const auto& thread : std::filesystem::directory_iterator(folder + "/task", gone)) {
    std::istringstream call(ProcText(thread.path().string() + "/syscall"));
    std::string number;
    call >> number;
    state += "\n  thread " + thread.path().filename().string() + " in system call: " + number;
  }
  return "the program's state:" + state + "\n";
}

int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -1;
}

int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// The program's environment: the terminal type (a capable one unless a test asks for
// another) and a UTF-8 locale unless a test asks for another, nothing inherited that would
// change either.
void PrepareChildEnvironment(const std::string& term = "xterm-256color", const std::string& locale = "C.UTF-8") {
  ::setenv("TERM", term.c_str(), 1);
  ::setenv("LANG", locale.c_str(), 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_CTYPE");
  ::unsetenv("ESCDELAY");
}

// Stands in for a shell with job control: the program runs as the terminal's foreground
// job in a process group of its own, as when a user starts it, so that stopping it with
// SIGTSTP works (the kernel does not stop an orphaned group). Ends as the job ended: with
// its exit code, or by the same signal.
[[noreturn]] void RunAsForegroundJob(const std::string& working_directory, const std::string& program,
                                     const std::vector<std::string>& arguments, const std::string& term,
                                     const std::string& locale, int report) {
  // The signals the tests send leave no core files behind.
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  const pid_t job = ::fork();
  if (job == 0) {
    ::setpgid(0, 0);
    ::signal(SIGTTOU, SIG_IGN);
    ::tcsetpgrp(STDIN_FILENO, ::getpid());
    ::signal(SIGTTOU, SIG_DFL);
    PrepareChildEnvironment(term, locale);
    if (::chdir(working_directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::setpgid(job, job);
  if (::write(report, &job, sizeof job) != static_cast<ssize_t>(sizeof job)) ::_exit(125);
  ::close(report);
  int status = 0;
  while (::waitpid(job, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    ::signal(WTERMSIG(status), SIG_DFL);
    ::kill(::getpid(), WTERMSIG(status));
  }
  ::_exit(DecodeStatus(status));
}

}  // namespace

PtyTerminal::PtyTerminal(const std::string& working_directory, const std::string& program, int columns,
                         int rows, const std::vector<std::string>& arguments, const std::string& term,
                         const std::string& locale)
    : rows_(rows), columns_(columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  int slave = -1;
  if (::openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "openpty failed: " << std::strerror(errno);
    return;
  }
  if (const char* name = ::ptsname(master_)) slave_name_ = name;
  ::tcgetattr(slave, &initial_modes_);
  int report[2];  // the job's process id, from the stand-in shell to us
  if (::pipe2(report, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed: " << std::strerror(errno);
    return;
  }
  child_ = ::fork();
  if (child_ == 0) {
    ::close(master_);
    ::close(report[0]);
    ::login_tty(slave);
    RunAsForegroundJob(working_directory, program, arguments, term, locale, report[1]);
  }
  ::close(report[1]);
  if (::read(report[0], &job_, sizeof job_) != static_cast<ssize_t>(sizeof job_)) job_ = -1;
  ::close(report[0]);
  ::close(slave);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

  vterm_ = vterm_new(rows, columns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = &PtyTerminal::OnTermProp;
    c.bell = &PtyTerminal::OnBell;
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
  if (child_ > 0 && !exit_code_) {
    if (job_ > 0) ::kill(job_, SIGKILL);
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
  if (vterm_) vterm_free(vterm_);
}

int PtyTerminal::OnTermProp(VTermProp prop, VTermValue* value, void* user) {
  auto* self = static_cast<PtyTerminal*>(user);
  if (prop == VTERM_PROP_ALTSCREEN) {
    self->alt_screen_ = value->boolean != 0;
    if (self->alt_screen_) self->ever_alt_screen_ = true;
  } else if (prop == VTERM_PROP_CURSORVISIBLE) {
    self->cursor_visible_ = value->boolean != 0;
  }
  return 1;
}

int PtyTerminal::OnBell(void* user) {
  ++static_cast<PtyTerminal*>(user)->bells_;
  return 1;
}

void PtyTerminal::Send(std::string_view bytes) {
  if (!bytes.empty()) sent_lone_esc_ = bytes.back() == '\x1b';
  while (!bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // The program's input is full: read what it writes meanwhile, so that neither side
        // waits for the other, until there is room again.
        pollfd fd{master_, POLLIN | POLLOUT, 0};
        if (::poll(&fd, 1, static_cast<int>(kWaitLimit.count())) <= 0) {
          ADD_FAILURE() << "the program read none of the keys typed";
          return;
        }
        if (fd.revents & POLLIN) Pump();
        continue;
      }
      ADD_FAILURE() << "writing to the terminal failed: " << std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PtyTerminal::Press(VTermKey key) {
  vterm_keyboard_key(vterm_, key, VTERM_MOD_NONE);
  char buffer[64];
  const std::size_t n = vterm_output_read(vterm_, buffer, sizeof buffer);
  Send(std::string_view(buffer, n));
}

// A terminal decodes a character whose bytes arrive in two reads; libvterm drops it and
// shows U+FFFD in its place, one cell too many. So a character cut at the end of a read
// waits for its other bytes.
void PtyTerminal::Feed(std::string_view bytes) {
  std::string text = unfinished_character_ + std::string(bytes);
  std::size_t complete = text.size();
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) != 0x80) {
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      if (length > back) complete = text.size() - back;
      break;
    }
  }
  unfinished_character_ = text.substr(complete);
  vterm_input_write(vterm_, text.data(), complete);
}

void PtyTerminal::Pump(std::chrono::milliseconds wait) {
  if (master_ < 0 || closed_) return;
  pollfd fd{master_, POLLIN, 0};
  if (::poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      bytes_received_ += static_cast<std::size_t>(n);
      Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      continue;
    }
    // EIO: every copy of the program's side is closed; it has ended.
    if (n == 0 || (n < 0 && errno == EIO)) closed_ = true;
    return;
  }
}

bool PtyTerminal::Shows(std::string_view text, int row) const {
  for (int r = row == 0 ? 1 : row; r <= (row == 0 ? rows_ : row); ++r) {
    if (Row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

bool PtyTerminal::WaitFor(const std::function<bool()>& state, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    Pump();
    if (state()) return true;
    if (closed_ || Clock::now() >= deadline) return false;
    Pump(kLookAgain);  // at once when output comes
  }
}

bool PtyTerminal::WaitsForKey() const {
  if (closed_) return true;
  if (!slave_name_.empty()) {
    // Opened again, the program's side tells how many typed bytes wait there. Polling it
    // first hands the kernel's buffered input on to it: a byte just typed counts too.
    const int slave = ::open(slave_name_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave >= 0) {
      pollfd fd{slave, POLLIN, 0};
      int unread = 0;
      const bool pending = (::poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN)) ||
                           (::ioctl(slave, FIONREAD, &unread) == 0 && unread > 0);
      ::close(slave);
      if (pending) return false;
    }
  }
  return job_ <= 0 || GroupWaits(job_);
}

bool PtyTerminal::Settle(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  const auto left = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()); };
  bool waits = WaitFor([this] { return WaitsForKey(); }, limit);
  if (waits && sent_lone_esc_) {
    // The wait must hold, with nothing drawn, past the Esc delay; whatever the Esc brings
    // starts the holding again.
    auto held_since = Clock::now();
    std::size_t received = bytes_received_;
    while (waits && !closed_ && Clock::now() - held_since < kPastEscDelay) {
      Pump(kLookAgain);
      if (bytes_received_ != received || !WaitsForKey()) {
        waits = WaitFor([this] { return WaitsForKey(); }, left());
        held_since = Clock::now();
        received = bytes_received_;
      }
    }
    sent_lone_esc_ = false;
  }
  // The program waits with all typed read, so all it drew is written: read once more.
  if (waits) {
    Pump();
    return true;
  }
  if (closed_) return true;
  ADD_FAILURE() << "the program did not come to wait for a key; the screen:\n"
                << ScreenText() << ProgramState(job_);
  return false;
}

bool PtyTerminal::WaitForText(std::string_view text, int row, std::chrono::milliseconds limit) {
  if (WaitFor([&] { return Shows(text, row); }, limit)) return Settle(limit);
  ADD_FAILURE() << "\"" << text << "\" did not appear" << (row ? " on row " + std::to_string(row) : "")
                << "; the screen:\n"
                << ScreenText() << ProgramState(job_);
  return false;
}

std::optional<int> PtyTerminal::WaitForExit(std::chrono::milliseconds limit) {
  if (exit_code_) return exit_code_;
  if (child_ <= 0) return std::nullopt;
  const auto deadline = Clock::now() + limit;
  int status = 0;
  for (;;) {
    Pump(std::chrono::milliseconds(10));
    const pid_t done = ::waitpid(child_, &status, WNOHANG);
    if (done == child_) break;
    if (Clock::now() >= deadline) {
      ADD_FAILURE() << "the program did not end; the screen:\n" << ScreenText() << ProgramState(job_);
      if (job_ > 0) ::kill(job_, SIGKILL);
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
      child_ = -1;
      return std::nullopt;
    }
  }
  // What it wrote last is still in the terminal: read it all.
  while (!closed_) Pump(std::chrono::milliseconds(50));
  exit_code_ = DecodeStatus(status);
  ending_signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return exit_code_;
}

std::string PtyTerminal::RowPart(int row, int from, int to) const {
  std::string out;
  for (int c = from; c <= to; ++c) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, c - 1}, &cell);
    if (cell.chars[0] == 0) {
      out += ' ';
      continue;
    }
    for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && cell.chars[k] != 0; ++k) AppendUtf8(out, cell.chars[k]);
    if (cell.width > 1) c += cell.width - 1;
  }
  return out;
}

std::string PtyTerminal::Row(int row) const { return TrimRight(RowPart(row, 1, columns_)); }

std::string PtyTerminal::ScreenText() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) out += Row(r) + "\n";
  return out;
}

CellColours PtyTerminal::Colours(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return {ColourIndex(cell.fg, true), ColourIndex(cell.bg, false)};
}

std::string PtyTerminal::Look(bool with_cursor) const {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const auto digit = [&](int colour) { return colour < 0 ? '.' : colour < 16 ? kDigits[colour] : '?'; };
  std::string look = ScreenText();
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
      look += digit(ColourIndex(cell.fg, true));
      look += digit(ColourIndex(cell.bg, false));
      look += static_cast<char>('0' + (cell.attrs.bold ? 1 : 0) + (cell.attrs.blink ? 2 : 0) +
                                (cell.attrs.reverse ? 4 : 0));
    }
    look += '\n';
  }
  if (!with_cursor) return look;
  if (cursor_visible_) {
    const auto [column, row] = CursorPosition();
    look += "cursor at column " + std::to_string(column) + ", row " + std::to_string(row) + "\n";
  } else {
    look += "cursor hidden\n";
  }
  return look;
}

std::pair<int, int> PtyTerminal::CursorPosition() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return {position.col + 1, position.row + 1};
}

bool PtyTerminal::Blinks(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return cell.attrs.blink != 0;
}

bool PtyTerminal::TerminalModesRestored() const {
  termios now{};
  if (::tcgetattr(master_, &now) != 0) return false;
  constexpr tcflag_t kLocal = ECHO | ICANON | ISIG | IEXTEN;
  constexpr tcflag_t kInput = ICRNL | IXON;
  return (now.c_lflag & kLocal) == (initial_modes_.c_lflag & kLocal) &&
         (now.c_iflag & kInput) == (initial_modes_.c_iflag & kInput) &&
         (now.c_oflag & OPOST) == (initial_modes_.c_oflag & OPOST);
}

bool PtyTerminal::Echoes() const {
  termios now{};
  return ::tcgetattr(master_, &now) == 0 && (now.c_lflag & ECHO) != 0;
}

void PtyTerminal::Resize(int columns, int rows) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(master_, TIOCSWINSZ, &size);
  vterm_set_size(vterm_, rows, columns);
  rows_ = rows;
  columns_ = columns;
}

void PtyTerminal::Signal(int signal) {
  if (job_ > 0 && !exit_code_) ::kill(job_, signal);
}

namespace {

// A number field of a /proc file of the process ("syscw: 12"), nothing where it is missing.
std::optional<long> ProcField(pid_t pid, const std::string& file, std::string_view field) {
  std::istringstream text(ProcText("/proc/" + std::to_string(pid) + "/" + file));
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size()));
  }
  return std::nullopt;
}

}  // namespace

std::optional<long> PtyTerminal::WriteCalls() const { return ProcField(job_, "io", "syscw:"); }

std::optional<long> PtyTerminal::VoluntarySwitches() const {
  return ProcField(job_, "status", "voluntary_ctxt_switches:");
}

bool PtyTerminal::Stopped() const {
  return StatAfterName("/proc/" + std::to_string(job_)).starts_with('T');
}

PlainRun RunWithoutTerminal(const std::string& working_directory, const std::string& program) {
  int out_pipe[2];
  int err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {-1, "", "pipe failed"};
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::dup2(out_pipe[1], STDOUT_FILENO);
    ::dup2(err_pipe[1], STDERR_FILENO);
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    PrepareChildEnvironment();
    // Without a controlling terminal too, so the program cannot reach one behind our back.
    ::setsid();
    if (::chdir(working_directory.c_str()) != 0) ::_exit(126);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  PlainRun run{-1, "", ""};
  // Both pipes are read to their end; the outputs here are a line at most.
  for (auto [fd, text] : {std::pair{out_pipe[0], &run.out}, std::pair{err_pipe[0], &run.err}}) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text->append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exit_code = DecodeStatus(status);
  return run;
}

std::optional<int> RunUntilTheTerminalGoesAway(const std::string& working_directory, std::string_view text) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    // A session of its own without a controlling terminal: the pseudo-terminal, opened
    // before, does not become one, so closing it sends the program no signal.
    ::setsid();
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(slave, fd);
    ::close(master);
    ::close(slave);
    PrepareChildEnvironment();
    if (::chdir(working_directory.c_str()) != 0) ::_exit(126);
    ::execl(kProgram, kProgram, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(slave);
  std::string seen;
  const auto shown = Clock::now() + kWaitLimit;
  while (seen.find(text) == std::string::npos && Clock::now() < shown) {
    pollfd fd{master, POLLIN, 0};
    char buffer[4096];
    if (::poll(&fd, 1, 20) > 0) {
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(master);
  const auto deadline = Clock::now() + kWaitLimit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return DecodeStatus(status);
}

TempDirectory::TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veldor-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
    return;
  }
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

LoneProgram::LoneProgram() {
  directory_ = (std::filesystem::path(temp_.path()) / "bin").string();
  program_ = directory_ + "/veldor";
  std::filesystem::create_directory(directory_);
  std::filesystem::copy_file(kProgram, program_);
}

bool PumpUntil(PtyTerminal& terminal, std::string_view text, std::chrono::milliseconds limit) {
  return terminal.WaitFor([&] { return terminal.Shows(text); }, limit);
}

void PumpPast(PtyTerminal& terminal, std::size_t bytes, std::chrono::milliseconds limit) {
  terminal.WaitFor([&] { return terminal.BytesReceived() > bytes; }, limit);
  terminal.Settle(limit);
}

void RedrawWhole(PtyTerminal& terminal) {
  const auto [columns, rows] = std::pair{terminal.Columns(), terminal.Rows()};
  for (const int wider : {columns + 1, columns}) {
    const std::size_t before = terminal.BytesReceived();
    terminal.Resize(wider, rows);
    PumpPast(terminal, before);
  }
}

void ExpectGivenBack(const PtyTerminal& terminal) {
  EXPECT_FALSE(terminal.AltScreen()) << "the alternate screen was not left";
  EXPECT_TRUE(terminal.CursorVisible()) << "the cursor was left hidden";
  EXPECT_TRUE(terminal.TerminalModesRestored()) << "echo and line editing were not given back";
}

void EndThroughFarewell(PtyTerminal& terminal) {
  terminal.Send("\x1b");
  if (terminal.WaitFor([&] { return terminal.Shows(kFarewell); })) terminal.Send("x");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectGivenBack(terminal);
}

}  // namespace veldor::e2e
