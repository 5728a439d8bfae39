// The presenter: shows screen memory in a console screen buffer, at its top left. It keeps
// the picture it wrote last and writes only the cells that changed since, then places and
// shows or hides the cursor. A console window smaller than 80 × 25 shows a message saying
// so instead; a larger one shows the picture with blank cells beside it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/shown_cells.h"
#include "platform/windows/console_api.h"

namespace veldor {

// The console cell of a code-page byte and an attribute byte. The console's cell is the
// PC's: a character and the same attribute byte (colours in the low nibbles, bit 7 a
// bright background).
CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr);

class ConsolePresenter {
 public:
  explicit ConsolePresenter(ConsoleApi& console) : console_(console) {}

  // Prepares for the screen buffer: the picture there is unknown, so the first Present
  // clears it and writes everything.
  void Start(HANDLE buffer);

  // Brings the screen buffer up to date with screen memory and the cursor.
  void Present();

  // Forgets what the buffer shows, so the next Present writes everything again.
  void Invalidate();

  // Blanks the buffer in light grey on black and forgets what it showed.
  void Clear();

  // Whether the console's window is at least 80 × 25.
  bool LargeEnough();

  // Draws everything again where the buffer or its window has changed size or place since
  // the last drawing (a console that reports no change: the classic one, whose window the
  // user shrinks, sends no event).
  void CheckWindow();

 private:
  CONSOLE_SCREEN_BUFFER_INFO BufferInfo();
  bool DrawnFor(const CONSOLE_SCREEN_BUFFER_INFO& info) const;
  void SetCursorVisible(bool visible);
  void ClearBuffer(COORD size);
  void WriteCells(const std::vector<CHAR_INFO>& cells, int row, int column);
  void ShowTooSmall(const CONSOLE_SCREEN_BUFFER_INFO& info);

  ConsoleApi& console_;
  HANDLE buffer_ = INVALID_HANDLE_VALUE;
  ShownCells shown_;
  // The buffer's size and window that the picture or the message was drawn for.
  COORD drawn_size_{0, 0};
  SMALL_RECT drawn_window_{0, 0, -1, -1};
  bool showing_message_ = false;
  int cursor_visible_ = -1;  // what the console was last told; -1 unknown
};

}  // namespace veldor
