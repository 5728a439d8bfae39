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
#include <string>

namespace veldor {

// One cell as the terminal is to show it.
struct TerminalCell {
  wchar_t character;  // in the locale's character set, or a line-drawing set character
  attr_t video;       // A_BOLD, A_REVERSE, A_BLINK, A_ALTCHARSET
  short foreground;   // the terminal's colour numbers (setaf's); unused without colours
  short background;
};

// The writer of one curses screen's terminal. It keeps what it knows the terminal to show
// (the cursor, the attributes and colours last set), so that each frame sends only what
// changes.
class TerminalWriter {
 public:
  // Draws on the terminal that `out` (the curses screen's stream) writes to; with
  // `colours`, each cell sets its colours, else the terminal's own colours stay.
  void Start(std::FILE* out, bool colours);

  // Forgets where the terminal's cursor is.
  void ForgetCursor();

  // Takes the terminal for the program's picture (collected with the frame that follows):
  // its own screen where it has one, the line-drawing set, eight-bit keys, the whole screen
  // as the scrolling region, normal attributes.
  void Enter();
  bool Entered() const { return entered_; }

  // Gives the terminal back as the shell had it, at once: normal attributes and colours,
  // the cursor visible at the start of the last row, which is cleared (a terminal without a
  // screen of the program's own goes on there), then the shell's own screen.
  void Leave();

  // Rings the terminal's bell, at once.
  void RingBell();

  // Clears the terminal in normal attributes and the terminal's own colours, which homes
  // the cursor.
  void ClearAll();

  // Shows or hides the terminal's cursor; nothing when it is so already. Whether the
  // terminal can hide it at all:
  void ShowCursor(bool visible);
  static bool HidesCursor();

  // Places the terminal's cursor (rows and columns from 0); nothing when it is there
  // already.
  void MoveCursor(int row, int column);

  // Draws a cell at the cursor, which moves one to the right.
  void Draw(const TerminalCell& cell);

  // Whether a run of cells like this one can be erased instead of drawn: a blank, not
  // reversed, on a terminal whose erasing fills with the background colour in use.
  static bool CanEraseWith(const TerminalCell& blank);

  // Makes `count` cells from the cursor into the blank given, by erasing; the cursor stays.
  void Erase(const TerminalCell& blank, int count);

  // Draws the terminal's bottom-right cell without letting the terminal scroll: with
  // automatic margins off for the moment where the terminal can, else one to the left and
  // pushed into place by inserting its left neighbour (`left`) before it. A terminal that
  // can do neither keeps what that cell showed.
  void DrawBottomRight(const TerminalCell& cell, const TerminalCell& left);

  // Sends what was drawn to the terminal, in one write.
  void Send();

 private:
  // A colour not known to be in use: before the terminal was entered.
  static constexpr short kUnknownColour = -2;

  void Emit(const char* capability);
  void TurnOn(attr_t video);
  void SetVideoFromNormal(attr_t video);
  void SetColours(short foreground, short background);
  void SetAttributes(const TerminalCell& cell);
  void SetNormalAttributes();
  void Insert(const TerminalCell& cell);

  std::FILE* out_ = stdout;  // where the curses screen writes
  bool colours_ = false;     // whether cells carry colours
  std::string bytes_;        // drawn, not yet sent
  int row_ = -1;             // where the terminal's cursor is; -1 when unknown
  int column_ = -1;
  attr_t video_ = A_NORMAL;  // the video attributes last set
  short foreground_ = kUnknownColour;  // the colours last set (curses' numbers)
  short background_ = kUnknownColour;
  int cursor_shown_ = -1;  // 1 shown, 0 hidden, -1 unknown
  bool entered_ = false;   // whether the terminal is in the program's screen and modes
};

}  // namespace veldor
