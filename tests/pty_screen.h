// A real curses screen (xterm-256color unless named, UTF-8) on a pseudo-terminal whose output
// is read back, with a presenter of its own, for the presenter's tests and benchmarks.
#pragma once

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/terminal/presenter.h"

namespace veldor {

// A curses screen on a pseudo-terminal; the bytes it sends are drained from the master.
class PtyScreen {
 public:
  explicit PtyScreen(const char* term = "xterm-256color") {
    winsize size{};
    size.ws_row = kScreenHeight;
    size.ws_col = kScreenWidth;
    int slave = -1;
    if (::openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return;
    termios modes{};
    ::tcgetattr(slave, &modes);
    ::cfmakeraw(&modes);
    ::tcsetattr(slave, TCSANOW, &modes);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    out_ = ::fdopen(::dup(slave), "w");
    in_ = ::fdopen(slave, "r");
    std::setlocale(LC_ALL, "C.UTF-8");
    screen_ = newterm(term, out_, in_);
    set_term(screen_);
    raw();
    noecho();
    presenter_.Start(true, out_);
  }
  ~PtyScreen() {
    if (screen_) {
      endwin();
      delscreen(screen_);
    }
    if (out_) std::fclose(out_);
    if (in_) std::fclose(in_);
    if (master_ >= 0) ::close(master_);
  }
  bool ok() const { return screen_ != nullptr; }
  TerminalPresenter& presenter() { return presenter_; }

  // The bytes sent since the last call.
  std::string Take() {
    std::string sent;
    char buffer[16384];
    for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) sent.append(buffer, static_cast<std::size_t>(n));
    return sent;
  }

  // How many bytes were sent since the last call.
  std::size_t Drain() { return Take().size(); }

 private:
  int master_ = -1;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
  TerminalWriter writer_;
  TerminalPresenter presenter_{writer_};
};

}  // namespace veldor
