// The presenter of the web page: turns the screen memory into the VT text that xterm.js
// draws. It keeps the picture it wrote last and writes only the cells that changed since,
// each as its Unicode character in its palette colours, then places and shows or hides the
// cursor. Nothing here knows the page: the text goes wherever the caller sends it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/console.h"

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

  // Each cell as it was written last (character byte << 8 | attribute), while known.
  std::array<std::uint16_t, kScreenWidth * kScreenHeight> shown_{};
  bool shown_known_ = false;
  // The terminal's colours and cursor as the text left them; -1 when not known.
  int foreground_ = -1;
  int background_ = -1;
  int row_ = -1;
  int column_ = -1;
  int cursor_shown_ = -1;
};

}  // namespace veldor
