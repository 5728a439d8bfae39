// Sends cells straight to the terminal with its terminfo strings: cursor addressing, curses'
// own attribute changes (vid_puts, which knows sgr, no_color_video, the colour pairs and the
// line-drawing set, and keeps curses' record of the terminal's attributes true), and the
// character's bytes in the locale's encoding.
//
// A curses refresh ends by setting the terminal back to normal attributes, which costs about
// two dozen bytes per key; this writer leaves the attributes of the last cell drawn, so a
// menu bar that moves costs two cursor moves, two colour changes and its characters.
#pragma once

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <cstdio>

namespace veldor {

// One cell as the terminal is to show it.
struct TerminalCell {
  wchar_t character;  // in the locale's character set, or a line-drawing set character
  attr_t video;       // A_BOLD, A_REVERSE, A_BLINK, A_ALTCHARSET
  short pair;         // colour pair number
};

// Draws on the terminal that `out` (the curses screen's stream) writes to.
void StartTerminalWriter(std::FILE* out);

// After curses refreshed the terminal, which leaves it in normal attributes with the cursor
// somewhere: forgets where the cursor is.
void ForgetTerminalAttributes();

// Forgets where the terminal's cursor is.
void ForgetTerminalCursor();

// Before curses takes the terminal over to leave it (endwin): curses moves from where it
// believes the cursor to be, by relative steps too, and the writer has moved it since. Sends
// what was drawn and moves the cursor to the start of the last row, where curses leaves it,
// by curses' own absolute move, which makes curses' belief true.
void HandCursorToCurses();

// Clears the terminal (in the attributes in use), which homes the cursor, and sends that at
// once. Curses' own clear that follows may be written row by row from where
// curses believes the cursor to be, which is home only after this.
void ClearWholeTerminal();

// Places the terminal's cursor (rows and columns from 0); nothing when it is there already.
void MoveTerminalCursor(int row, int column);

// Draws a cell at the cursor, which moves one to the right.
void DrawTerminalCell(const TerminalCell& cell);

// Whether a run of cells like this one can be erased instead of drawn: a blank, not reversed,
// on a terminal whose erasing fills with the background colour in use.
bool CanEraseWith(const TerminalCell& blank);

// Makes `count` cells from the cursor into the blank given, by erasing; the cursor stays.
void EraseTerminalCells(const TerminalCell& blank, int count);

// Draws the terminal's bottom-right cell without letting the terminal scroll: with automatic
// margins off for the moment where the terminal can, else one to the left and pushed into
// place by inserting its left neighbour (`left`) before it. A terminal that can do neither
// keeps what that cell showed.
void DrawBottomRightCell(const TerminalCell& cell, const TerminalCell& left);

// Sends what was drawn to the terminal, at once.
void SendToTerminal();

}  // namespace veldor
