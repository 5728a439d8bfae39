// The presenter: shows the screen memory on the terminal of the curses screen. It keeps the
// picture it sent last and sends only the cells that changed since, then places and shapes
// the cursor, all of it one frame of the terminal writer, which takes the terminal when it
// is not yet the program's and leaves no attribute reset behind each key. Curses only reads
// the keys and keeps the terminal's size.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/shown_cells.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/writer.h"

namespace veldor {

class TerminalPresenter {
 public:
  // Presents through the writer, which the presenter's owner keeps.
  explicit TerminalPresenter(TerminalWriter& writer) : writer_(writer) {}

  // Prepares for the current curses screen, which writes to `out`: colours, the character
  // set (UTF-8 or plain stand-ins), and an unknown picture, so the first Present clears the
  // terminal and sends everything.
  void Start(bool utf8, std::FILE* out = stdout);

  // Brings the terminal up to date with screen memory and the cursor. When the terminal is
  // smaller than 80 × 25 it shows a message saying so instead.
  void Present();

  // Forgets what the terminal shows, so the next Present repaints everything (after a
  // resize, a stop or an outside program).
  void Forget() { shown_.Forget(); }

  // Whether the terminal is at least 80 × 25 (as curses last learned).
  static bool LargeEnough();

 private:
  TerminalCell MakeCell(std::uint8_t byte, std::uint8_t attr) const;
  TerminalCell CellAt(const ScreenImage& memory, int index) const;
  void ClearTerminal();
  void ShowTooSmall();

  TerminalWriter& writer_;
  bool utf8_ = true;
  ColourDepth depth_ = ColourDepth::kNone;
  // While the terminal's picture is unknown, the next Present clears the terminal first.
  ShownCells shown_;
};

}  // namespace veldor
