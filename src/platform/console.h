// The PC's text console: 80 × 25 cells of screen memory (a character byte and an attribute
// byte each), a clipping text window with wrap and scroll, a cursor and a current attribute.
// Everything the program draws goes through these operations into screen memory; the
// host presents that memory when the program waits for a key.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace veldor {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;
inline constexpr std::size_t kScreenBytes = kScreenWidth * kScreenHeight * 2;

// A whole screen: per cell its character byte followed by its attribute byte, row by row.
using ScreenImage = std::array<std::uint8_t, kScreenBytes>;

// The live screen memory. Saving and restoring a screen is a copy of this block.
ScreenImage& ScreenMemory();

// Character and attribute of a screen cell, 1-based absolute coordinates.
std::uint8_t CellChar(int column, int row);
std::uint8_t CellAttr(int column, int row);

struct TextWindowRect {
  int x1, y1, x2, y2;  // absolute, inclusive
};

// Makes the rectangle the text window and moves the cursor to its top-left cell; a
// rectangle outside the screen or turned inside out is ignored.
void SetTextWindow(int x1, int y1, int x2, int y2);
TextWindowRect TextWindow();

// Fills the text window with blanks in the current attribute; cursor to its top-left.
void ClearWindow();

// Cursor position relative to the text window; a position outside it is ignored.
void GotoXY(int column, int row);
int WhereX();
int WhereY();

// The current attribute: text colour in bits 0–3, background in bits 4–6, blink in bit 7.
void SetTextColor(int colour);      // 16 or more: colour mod 16 with blink
void SetTextBackground(int colour);  // only the low three bits count
std::uint8_t TextAttr();
void SetTextAttr(std::uint8_t attr);

// Writes at the cursor in the current attribute. Past the right edge writing goes on at the
// left edge of the next row; below the last row the window scrolls up one row. CR returns
// to the left edge, LF moves down a row, BS moves back one cell, BEL rings the speaker;
// every other byte is put on the screen as its glyph.
void WriteChar(char byte);
void Write(std::string_view bytes);
// Writes the text, then a line end (CR LF).
void WriteLn(std::string_view bytes = {});

// Hardware cursor shape by scan lines; bit 5 of the start line hides the cursor.
void SetCursorShape(int start, int end);
bool CursorVisible();
// The cursor's absolute screen position, 1-based.
int CursorScreenColumn();
int CursorScreenRow();

// Back to the state after power-on: blank screen in light grey on black, whole-screen
// window, cursor at (1, 1) and visible. Used at start-up and by tests.
void ResetConsole();

}  // namespace veldor
