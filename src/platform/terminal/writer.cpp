#include "platform/terminal/writer.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string>

// Last: term.h defines the capability names as macros.
#include <term.h>

namespace veldor {
namespace {

// A colour not known to be in use: before the terminal was entered.
constexpr short kUnknownColour = -2;

struct WriterState {
  std::FILE* out = stdout;  // where the curses screen writes
  bool colours = false;     // whether cells carry colours
  std::string bytes;        // drawn, not yet sent
  int row = -1;             // where the terminal's cursor is; -1 when unknown
  int column = -1;
  attr_t video = A_NORMAL;  // the video attributes last set
  short foreground = kUnknownColour;  // the colours last set (curses' numbers)
  short background = kUnknownColour;
  int cursor_shown = -1;  // 1 shown, 0 hidden, -1 unknown
  bool entered = false;   // whether the terminal is in the program's screen and modes
};

WriterState& State() {
  static WriterState state;
  return state;
}

bool Has(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// Collects a capability's bytes. A delay it asks for ("$<5>") is left out: every terminal
// the program meets today keeps up without one, and waiting would stall the whole frame.
void Emit(const char* capability) {
  if (!Has(capability)) return;
  std::string& bytes = State().bytes;
  for (const char* c = capability; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      if (const char* end = std::strchr(c, '>')) {
        c = end;
        continue;
      }
    }
    bytes.push_back(*c);
  }
}

// The attributes a colour cannot be combined with on this terminal (no_color_video), as
// curses' video bits: they are left out of a coloured cell.
attr_t NotWithColour() {
  if (no_color_video <= 0) return A_NORMAL;
  attr_t bits = A_NORMAL;
  if (no_color_video & 4) bits |= A_REVERSE;
  if (no_color_video & 8) bits |= A_BLINK;
  if (no_color_video & 32) bits |= A_BOLD;
  if (no_color_video & 256) bits |= A_ALTCHARSET;
  return bits;
}

// Turns the attributes given on, beside those already on.
void TurnOn(attr_t video) {
  if (video & A_BOLD) Emit(enter_bold_mode);
  if (video & A_BLINK) Emit(enter_blink_mode);
  if (video & A_REVERSE) Emit(enter_reverse_mode);
  if (video & A_ALTCHARSET) Emit(enter_alt_charset_mode);
}

// Sets exactly the attributes given, from normal: in one sgr where the terminal has it,
// else by sgr0 (with the line-drawing set ended first, which sgr0 may leave on) and the
// attributes one by one. Either resets the colours to the terminal's own.
void SetVideoFromNormal(attr_t video) {
  WriterState& s = State();
  if (Has(set_attributes)) {
    Emit(tiparm(set_attributes, 0, 0, (video & A_REVERSE) != 0, (video & A_BLINK) != 0, 0, (video & A_BOLD) != 0, 0,
                0, (video & A_ALTCHARSET) != 0));
  } else {
    if (s.video & A_ALTCHARSET) Emit(exit_alt_charset_mode);
    Emit(exit_attribute_mode);
    TurnOn(video);
  }
  s.foreground = -1;
  s.background = -1;
}

// The terminal's number for a curses colour (0–15): setaf and setab count as curses does,
// setf and setb in the older order with blue and red swapped.
int OldStyleColour(short colour) {
  constexpr int kSwapped[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwapped[colour & 7] | (colour & 8);
}

void SetColour(short colour, const char* ansi, const char* old_style) {
  if (Has(ansi)) {
    Emit(tiparm(ansi, colour));
  } else if (Has(old_style)) {
    Emit(tiparm(old_style, OldStyleColour(colour)));
  }
}

void SetColours(short foreground, short background) {
  WriterState& s = State();
  if (foreground != s.foreground) SetColour(foreground, set_a_foreground, set_foreground);
  if (background != s.background) SetColour(background, set_a_background, set_background);
  s.foreground = foreground;
  s.background = background;
}

// Sets the cell's attributes and colours, sending only what changes: attributes are added
// one by one, and turning any off sets them all afresh (and the colours after them).
void SetAttributes(const TerminalCell& cell) {
  WriterState& s = State();
  attr_t video = cell.video & (A_BOLD | A_REVERSE | A_BLINK | A_ALTCHARSET);
  if (s.colours) video &= ~NotWithColour();
  if (video != s.video) {
    if ((s.video & ~video) != 0) {
      SetVideoFromNormal(video);
    } else {
      TurnOn(video & ~s.video);
    }
    s.video = video;
  }
  if (s.colours) SetColours(cell.foreground, cell.background);
}

// Back to normal attributes and the terminal's own colours.
void SetNormalAttributes() {
  WriterState& s = State();
  if (s.video != A_NORMAL) SetVideoFromNormal(A_NORMAL);
  if (s.colours && (s.foreground != -1 || s.background != -1)) Emit(orig_pair);
  s.video = A_NORMAL;
  s.foreground = -1;
  s.background = -1;
}

bool CanInsert() {
  return Has(parm_ich) || Has(insert_character) || (Has(enter_insert_mode) && Has(exit_insert_mode));
}

// Draws a cell at the cursor, pushing what stands there and after it one to the right.
void InsertCell(const TerminalCell& cell) {
  if (Has(parm_ich)) {
    Emit(tiparm(parm_ich, 1));
  } else if (Has(insert_character)) {
    Emit(insert_character);
  } else {
    Emit(enter_insert_mode);
    DrawTerminalCell(cell);
    Emit(exit_insert_mode);
    return;
  }
  DrawTerminalCell(cell);
}

}  // namespace

void StartTerminalWriter(std::FILE* out, bool colours) {
  WriterState& s = State();
  s.out = out;
  s.colours = colours;
  s.bytes.clear();
  s.video = A_NORMAL;
  s.foreground = kUnknownColour;
  s.background = kUnknownColour;
  s.cursor_shown = -1;
  s.entered = false;
  ForgetTerminalCursor();
}

void ForgetTerminalCursor() {
  State().row = -1;
  State().column = -1;
}

void MoveTerminalCursor(int row, int column) {
  WriterState& s = State();
  if (s.row == row && s.column == column) return;
  // Back onto the cell just drawn costs one byte instead of an address.
  const bool one_left = s.row == row && s.column == column + 1 && Has(cursor_left);
  Emit(one_left ? cursor_left : tiparm(cursor_address, row, column));
  s.row = row;
  s.column = column;
}

bool TerminalHidesCursor() { return Has(cursor_invisible); }

void ShowTerminalCursor(bool visible) {
  WriterState& s = State();
  if (s.cursor_shown == (visible ? 1 : 0)) return;
  Emit(visible ? cursor_normal : cursor_invisible);
  s.cursor_shown = visible ? 1 : 0;
}

void SendToTerminal() {
  WriterState& s = State();
  if (s.bytes.empty()) return;
  const int descriptor = ::fileno(s.out);
  std::size_t sent = 0;
  while (sent < s.bytes.size()) {
    const ssize_t n = ::write(descriptor, s.bytes.data() + sent, s.bytes.size() - sent);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;  // the terminal has gone; the key reading notices it
    }
  }
  s.bytes.clear();
}

void DrawTerminalCell(const TerminalCell& cell) {
  WriterState& s = State();
  SetAttributes(cell);
  char encoded[MB_LEN_MAX];
  std::mbstate_t shift{};
  const std::size_t length = std::wcrtomb(encoded, cell.character, &shift);
  if (length == static_cast<std::size_t>(-1)) {
    s.bytes.push_back('?');
  } else {
    s.bytes.append(encoded, length);
  }
  // Past the last column the cursor waits to wrap, or has wrapped: either way it is unknown.
  if (s.column >= 0 && ++s.column >= COLS) ForgetTerminalCursor();
}

bool CanEraseWith(const TerminalCell& blank) {
  return back_color_erase && Has(erase_chars) && blank.character == L' ' && (blank.video & A_REVERSE) == 0;
}

void EraseTerminalCells(const TerminalCell& blank, int count) {
  SetAttributes(blank);
  Emit(tiparm(erase_chars, count));
}

void DrawBottomRightCell(const TerminalCell& cell, const TerminalCell& left) {
  const int row = LINES - 1;
  const int column = COLS - 1;
  if (!auto_right_margin || eat_newline_glitch) {
    MoveTerminalCursor(row, column);
    DrawTerminalCell(cell);
  } else if (Has(exit_am_mode) && Has(enter_am_mode)) {
    MoveTerminalCursor(row, column);
    Emit(exit_am_mode);
    DrawTerminalCell(cell);
    Emit(enter_am_mode);
  } else if (CanInsert()) {
    MoveTerminalCursor(row, column - 1);
    DrawTerminalCell(cell);
    MoveTerminalCursor(row, column - 1);
    InsertCell(left);
  }
  ForgetTerminalCursor();
}

void EnterTerminal() {
  WriterState& s = State();
  Emit(enter_ca_mode);
  Emit(ena_acs);
  Emit(meta_on);
  if (Has(change_scroll_region)) Emit(tiparm(change_scroll_region, 0, LINES - 1));
  // The attributes and the cursor as the shell left them are unknown: set afresh.
  Emit(exit_attribute_mode);
  if (s.colours) Emit(orig_pair);
  s.video = A_NORMAL;
  s.foreground = -1;
  s.background = -1;
  s.cursor_shown = -1;
  ForgetTerminalCursor();
  s.entered = true;
}

bool TerminalEntered() { return State().entered; }

void LeaveTerminal() {
  WriterState& s = State();
  if (!s.entered) return;
  SetNormalAttributes();
  ShowTerminalCursor(true);
  ForgetTerminalCursor();
  MoveTerminalCursor(LINES - 1, 0);
  Emit(clr_eol);
  Emit(exit_ca_mode);
  Emit(keypad_local);
  SendToTerminal();
  s.entered = false;
  s.foreground = kUnknownColour;
  s.background = kUnknownColour;
  s.cursor_shown = -1;
}

void RingTerminalBell() {
  Emit(bell);
  SendToTerminal();
}

void ClearWholeTerminal() {
  WriterState& s = State();
  if (!Has(clear_screen)) return;
  SetNormalAttributes();
  Emit(clear_screen);
  s.row = 0;
  s.column = 0;
}

}  // namespace veldor
