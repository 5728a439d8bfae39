#include "platform/windows/window_fit.h"

#include <algorithm>

#include "platform/console.h"

namespace veldor {

COORD WindowSize(const SMALL_RECT& window) {
  return {static_cast<SHORT>(window.Right - window.Left + 1), static_cast<SHORT>(window.Bottom - window.Top + 1)};
}

COORD ShownWindow(ConsoleApi& console, HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!console.GetBufferInfo(buffer, info)) return {kScreenWidth, kScreenHeight};
  return WindowSize(info.srWindow);
}

// A buffer is never smaller than its window, so a window larger than the new buffer
// shrinks into it first.
void Resize(ConsoleApi& console, HANDLE buffer, COORD size, SMALL_RECT window) {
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

// The buffer as large as that window and at least 80 × 25, with nothing of it beyond the
// window, and a smaller window grown to 80 × 25 where the screen has room. The window is
// never made smaller: where the console is a terminal (Windows Terminal), a smaller window
// would leave the terminal's other cells showing the shell's old text.
void SizeForScreen(ConsoleApi& console, HANDLE buffer, COORD view) {
  const COORD size{std::max<SHORT>(view.X, kScreenWidth), std::max<SHORT>(view.Y, kScreenHeight)};
  COORD window = size;
  const COORD largest = console.LargestWindow(buffer);
  if (largest.X > 0 && largest.Y > 0) {
    window = {std::max(view.X, std::min(size.X, largest.X)), std::max(view.Y, std::min(size.Y, largest.Y))};
  }
  Resize(console, buffer, size, {0, 0, static_cast<SHORT>(window.X - 1), static_cast<SHORT>(window.Y - 1)});
}

// The classic console grows the buffer with a larger window but keeps it when the window
// shrinks, and then scroll bars take cells of the window (an 80 × 25 window shows 77 × 23)
// and the picture would not fit where it did. The window's cells with those of its scroll
// bars are the room the user gave; the buffer becomes that room, at least 80 × 25, and the
// window all of it. A room smaller than 80 × 25 keeps the window the user made, beside a
// buffer of 80 × 25 that can show the picture again once the window is large enough.
void FitToWindow(ConsoleApi& console, HANDLE buffer) {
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
  Resize(console, buffer, size, {0, 0, static_cast<SHORT>(fitted.X - 1), static_cast<SHORT>(fitted.Y - 1)});
}

// The buffer at least as large as that window (a terminal resized while the program ran
// keeps its size), the window at its old place where it fits.
void RestoreShellBuffer(ConsoleApi& console, HANDLE buffer, const CONSOLE_SCREEN_BUFFER_INFO& shell, COORD view) {
  const COORD old_size = shell.dwSize;
  const COORD size{std::max(old_size.X, view.X), std::max(old_size.Y, view.Y)};
  const SHORT left = std::min<SHORT>(shell.srWindow.Left, static_cast<SHORT>(size.X - view.X));
  const SHORT top = std::min<SHORT>(shell.srWindow.Top, static_cast<SHORT>(size.Y - view.Y));
  Resize(console, buffer, size,
         {left, top, static_cast<SHORT>(left + view.X - 1), static_cast<SHORT>(top + view.Y - 1)});
}

}  // namespace veldor
