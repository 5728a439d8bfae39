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

void Pause(int milliseconds) {
  timespec pause{0, milliseconds * 1000000L};
  ::nanosleep(&pause, nullptr);
}

}  // namespace

std::optional<TerminalWindowSize::Size> TerminalWindowSize::Current() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return Size{size.ws_row, size.ws_col};
}

// Writes straight to the terminal, past curses, which may have ended: no allocation, so
// that the way out after an exhausted memory can send it too.
void TerminalWindowSize::AskFor(Size size) {
  char request[32];
  const int n = std::snprintf(request, sizeof request, "\x1b[8;%d;%dt", size.height, size.width);
  for (int written = 0; written < n;) {
    const ssize_t w = ::write(STDOUT_FILENO, request + written, static_cast<std::size_t>(n - written));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    written += static_cast<int>(w);
  }
}

void TerminalWindowSize::GrowSmall() {
  const std::optional<Size> before = Current();
  if (!before || (before->height >= kScreenHeight && before->width >= kScreenWidth)) return;
  const Size asked{std::max(before->height, kScreenHeight), std::max(before->width, kScreenWidth)};
  AskFor(asked);
  grown_ = Grown{*before, asked};
  for (int waited = 0; waited < kGrowWaitMilliseconds; waited += kGrowPollMilliseconds) {
    Pause(kGrowPollMilliseconds);
    const std::optional<Size> now = Current();
    if (now && *now != *before) {
      resizeterm(now->height, now->width);
      return;
    }
  }
}

void TerminalWindowSize::GiveBack() {
  if (!grown_) return;
  const Grown grown = *grown_;
  grown_.reset();
  if (Current() == grown.asked) AskFor(grown.before);
}

}  // namespace veldor
