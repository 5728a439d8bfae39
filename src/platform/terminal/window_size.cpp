#include "platform/terminal/window_size.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>

#include "platform/console.h"

namespace veldor {
namespace {

// A terminal that honours the request resizes its window within a few frames; one that
// has not done so by then is taken as refusing (a later resize is still drawn, as any is).
constexpr int kGrowWaitMilliseconds = 250;
constexpr int kGrowPollMilliseconds = 5;

struct Size {
  int rows;
  int columns;
  bool operator==(const Size&) const = default;
};

// The size asked for and the one before it, once a request has gone out.
struct Grown {
  Size before;
  Size asked;
};
std::optional<Grown> g_grown;

std::optional<Size> WindowSize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return Size{size.ws_row, size.ws_col};
}

// Writes straight to the terminal, past curses, which may have ended: no allocation, so
// that the way out after an exhausted memory can send it too.
void AskForSize(Size size) {
  char request[32];
  const int n = std::snprintf(request, sizeof request, "\x1b[8;%d;%dt", size.rows, size.columns);
  for (int written = 0; written < n;) {
    const ssize_t w = ::write(STDOUT_FILENO, request + written, static_cast<std::size_t>(n - written));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    written += static_cast<int>(w);
  }
}

void Pause(int milliseconds) {
  timespec pause{0, milliseconds * 1000000L};
  ::nanosleep(&pause, nullptr);
}

}  // namespace

void GrowSmallTerminal() {
  const std::optional<Size> before = WindowSize();
  if (!before || (before->rows >= kScreenHeight && before->columns >= kScreenWidth)) return;
  const Size asked{std::max(before->rows, kScreenHeight), std::max(before->columns, kScreenWidth)};
  AskForSize(asked);
  g_grown = Grown{*before, asked};
  for (int waited = 0; waited < kGrowWaitMilliseconds; waited += kGrowPollMilliseconds) {
    Pause(kGrowPollMilliseconds);
    const std::optional<Size> now = WindowSize();
    if (now && *now != *before) {
      resizeterm(now->rows, now->columns);
      return;
    }
  }
}

void GiveBackTerminalSize() {
  if (!g_grown) return;
  const Grown grown = *g_grown;
  g_grown.reset();
  if (WindowSize() == grown.asked) AskForSize(grown.before);
}

}  // namespace veldor
