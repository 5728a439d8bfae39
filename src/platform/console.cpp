/*
 * Keeps the text screen as a block of bytes in platform_state and turns written characters into
 * cells of it. The cursor is stored in absolute 1-based coordinates and stays inside the window;
 * GotoXY, WhereX and WhereY convert from and to window-relative ones. Write and WriteLn pass their
 * bytes through WriteChar, which leaves moving down and scrolling to LineFeed.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstring>

#include "platform/platform_state.h"
#include "platform/screen_notes.h"
#include "platform/speaker.h"

namespace veldor {
namespace {

TextConsole& State() { return platform_state.console; }

std::size_t Offset(int column, int row) {
  // Two bytes per cell, the character first: column 3 of row 2 gives (80 + 2) * 2 = 164.
  return (static_cast<std::size_t>(row - 1) * kScreenWidth + (column - 1)) * 2;
}

void BlankRow(TextConsole& s, int row) {
  for (int c = s.window.x1; c <= s.window.x2; ++c) {
    s.memory[Offset(c, row)] = ' ';
    s.memory[Offset(c, row) + 1] = s.attr;
  }
}

// Moves the cursor down one row, scrolling the window when it is on the last row.
void LineFeed(TextConsole& s) {
  if (s.y < s.window.y2) {
    ++s.y;
    return;
  }
  const std::size_t width = static_cast<std::size_t>(s.window.x2 - s.window.x1 + 1) * 2;
  // Copying from the top down reads each row before it is overwritten. A window of one row skips
  // the loop and is just blanked.
  for (int r = s.window.y1; r < s.window.y2; ++r) {
    std::memmove(&s.memory[Offset(s.window.x1, r)], &s.memory[Offset(s.window.x1, r + 1)], width);
  }
  BlankRow(s, s.window.y2);
  NoteScroll(s.window.x1, s.window.y1, s.window.x2, s.window.y2);
}

}  // namespace

ScreenImage& ScreenMemory() { return State().memory; }

std::uint8_t CellChar(int column, int row) { return State().memory[Offset(column, row)]; }
std::uint8_t CellAttr(int column, int row) { return State().memory[Offset(column, row) + 1]; }

void SetTextWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x1 > x2 || y1 > y2) return;
  TextConsole& s = State();
  s.window = {x1, y1, x2, y2};
  s.x = x1;
  s.y = y1;
}

TextWindowRect TextWindow() { return State().window; }

void ClearWindow() {
  TextConsole& s = State();
  for (int r = s.window.y1; r <= s.window.y2; ++r) BlankRow(s, r);
  s.x = s.window.x1;
  s.y = s.window.y1;
}

void GotoXY(int column, int row) {
  TextConsole& s = State();
  const int x = s.window.x1 + column - 1;
  const int y = s.window.y1 + row - 1;
  if (column < 1 || row < 1 || x > s.window.x2 || y > s.window.y2) return;
  s.x = x;
  s.y = y;
}

int WhereX() { return State().x - State().window.x1 + 1; }
int WhereY() { return State().y - State().window.y1 + 1; }

void SetTextColor(int colour) {
  TextConsole& s = State();
  const int blink = colour >= 16 ? 0x80 : 0;
  // The mask 0x70 keeps the background and drops the old blink. Colour 17 on attribute 0x47 gives
  // 0x40 | 0x01 | 0x80 = 0xC1.
  s.attr = static_cast<std::uint8_t>((s.attr & 0x70) | (colour & 0x0F) | blink);
}

void SetTextBackground(int colour) {
  TextConsole& s = State();
  // The mask 0x8F keeps the blink and the text colour.
  s.attr = static_cast<std::uint8_t>((s.attr & 0x8F) | ((colour & 0x07) << 4));
}

std::uint8_t TextAttr() { return State().attr; }
void SetTextAttr(std::uint8_t attr) { State().attr = attr; }

void WriteChar(char byte) {
  TextConsole& s = State();
  switch (byte) {
    case '\r':
      s.x = s.window.x1;
      return;
    case '\n':
      LineFeed(s);
      return;
    case '\b':
      // Moves without erasing, and stops at the left edge instead of going up a row.
      if (s.x > s.window.x1) --s.x;
      return;
    case '\a':
      Beep();
      return;
    default:
      break;
  }
  s.memory[Offset(s.x, s.y)] = static_cast<std::uint8_t>(byte);
  s.memory[Offset(s.x, s.y) + 1] = s.attr;
  // The wrap happens as soon as the last column is filled, so a character in the bottom right cell
  // scrolls the window at once.
  if (++s.x > s.window.x2) {
    s.x = s.window.x1;
    LineFeed(s);
  }
}

void Write(std::string_view bytes) {
  for (char b : bytes) WriteChar(b);
}

void WriteLn(std::string_view bytes) {
  Write(bytes);
  WriteChar('\r');
  WriteChar('\n');
}

void SetCursorShape(int start, int end) {
  State().cursor_start = start;
  State().cursor_end = end;
}

bool CursorVisible() { return (State().cursor_start & 0x20) == 0; }
int CursorScreenColumn() { return State().x; }
int CursorScreenRow() { return State().y; }

void ResetConsole() {
  TextConsole& s = State();
  s = TextConsole{};
  for (std::size_t i = 0; i < kScreenBytes; i += 2) {
    s.memory[i] = ' ';
    s.memory[i + 1] = 0x07;
  }
}

}  // namespace veldor
