// Screen memory as VT text for a terminal with a 256-colour palette and UTF-8 (xterm.js in
// the web page). It keeps the picture it wrote last and writes only the cells that changed
// since, each as its Unicode character in its palette colours, then places and shows or
// hides the cursor. Nothing here knows a host: the text goes wherever the caller sends it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/shown_cells.h"

namespace veldor {

// The cursor as the program has it: shown or not, and its cell (0-based row and column).
struct CursorPlace {
  bool visible;
  int row;
  int column;
};

class VtPresenter {
 public:
  // The text that brings the terminal from the picture written last to this one: every
  // cell the first time and after Forget, else only the changed ones; empty when nothing
  // changed.
  std::string Update(const ScreenImage& memory, const CursorPlace& cursor);
  // What the terminal shows is unknown again (a fresh terminal).
  void Forget();

 private:
  void MoveTo(std::string& out, int row, int column);
  void WriteCell(std::string& out, std::uint8_t byte, std::uint8_t attr);

  ShownCells shown_;
  // The terminal's colours and cursor as the text left them; -1 when not known.
  int foreground_ = -1;
  int background_ = -1;
  int row_ = -1;
  int column_ = -1;
  int cursor_shown_ = -1;
};

}  // namespace veldor
