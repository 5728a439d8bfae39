// Sends everything the terminal is to show straight to it with its terminfo strings: the
// program's screen taken and given back, cursor addressing, the attribute changes (sgr or
// sgr0 and the strings of bold, blink, reverse and the line-drawing set; the colours'
// setaf/setab, or setf/setb), the cursor's visibility, the bell, and the character's bytes
// in the locale's encoding.
//
// A frame is collected and goes to the terminal in one write, with no pause: over ssh every
// write is a packet, and a picture sent in pieces shows in pieces. Curses reads the keys and
// keeps the terminal's size, but writes nothing: what it prepares on starting (its way into
// the program's screen) stays in its buffer, and the writer sends its own with the first
// frame.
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
  short foreground;   // the terminal's colour numbers (setaf's); unused without colours
  short background;
};

// Draws on the terminal that `out` (the curses screen's stream) writes to; with `colours`,
// each cell sets its colours, else the terminal's own colours stay.
void StartTerminalWriter(std::FILE* out, bool colours);

// Forgets where the terminal's cursor is.
void ForgetTerminalCursor();

// Takes the terminal for the program's picture (collected with the frame that follows): its
// own screen where it has one, the line-drawing set, eight-bit keys, the whole screen as
// the scrolling region, normal attributes.
void EnterTerminal();
bool TerminalEntered();

// Gives the terminal back as the shell had it, at once: normal attributes and colours, the
// cursor visible at the start of the last row, which is cleared (a terminal without a
// screen of the program's own goes on there), then the shell's own screen.
void LeaveTerminal();

// Rings the terminal's bell, at once.
void RingTerminalBell();

// Clears the terminal in normal attributes and the terminal's own colours, which homes the
// cursor.
void ClearWholeTerminal();

// Shows or hides the terminal's cursor; nothing when it is so already. Whether the terminal
// can hide it at all:
void ShowTerminalCursor(bool visible);
bool TerminalHidesCursor();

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

// Sends what was drawn to the terminal, in one write.
void SendToTerminal();

}  // namespace veldor
