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

bool Has(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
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

// The terminal's number for a curses colour (0–15): setaf and setab count as curses does,
// setf and setb in the older order with blue and red swapped.
int OldStyleColour(short colour) {
  constexpr int kSwapped[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwapped[colour & 7] | (colour & 8);
}

bool CanInsert() {
  return Has(parm_ich) || Has(insert_character) || (Has(enter_insert_mode) && Has(exit_insert_mode));
}

}  // namespace

// Collects a capability's bytes. A delay it asks for ("$<5>") is left out: every terminal
// the program meets today keeps up without one, and waiting would stall the whole frame.
void TerminalWriter::Emit(const char* capability) {
  if (!Has(capability)) return;
  for (const char* c = capability; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      if (const char* end = std::strchr(c, '>')) {
        c = end;
        continue;
      }
    }
    bytes_.push_back(*c);
  }
}

// Turns the attributes given on, beside those already on.
void TerminalWriter::TurnOn(attr_t video) {
  if (video & A_BOLD) Emit(enter_bold_mode);
  if (video & A_BLINK) Emit(enter_blink_mode);
  if (video & A_REVERSE) Emit(enter_reverse_mode);
  if (video & A_ALTCHARSET) Emit(enter_alt_charset_mode);
}

// Sets exactly the attributes given, from normal: in one sgr where the terminal has it,
// else by sgr0 (with the line-drawing set ended first, which sgr0 may leave on) and the
// attributes one by one. Either resets the colours to the terminal's own.
void TerminalWriter::SetVideoFromNormal(attr_t video) {
  if (Has(set_attributes)) {
    Emit(tiparm(set_attributes, 0, 0, (video & A_REVERSE) != 0, (video & A_BLINK) != 0, 0, (video & A_BOLD) != 0, 0,
                0, (video & A_ALTCHARSET) != 0));
  } else {
    if (video_ & A_ALTCHARSET) Emit(exit_alt_charset_mode);
    Emit(exit_attribute_mode);
    TurnOn(video);
  }
  foreground_ = -1;
  background_ = -1;
}

void TerminalWriter::SetColours(short foreground, short background) {
  const auto set = [this](short colour, const char* ansi, const char* old_style) {
    if (Has(ansi)) {
      Emit(tiparm(ansi, colour));
    } else if (Has(old_style)) {
      Emit(tiparm(old_style, OldStyleColour(colour)));
    }
  };
  if (foreground != foreground_) set(foreground, set_a_foreground, set_foreground);
  if (background != background_) set(background, set_a_background, set_background);
  foreground_ = foreground;
  background_ = background;
}

// Sets the cell's attributes and colours, sending only what changes: attributes are added
// one by one, and turning any off sets them all afresh (and the colours after them).
void TerminalWriter::SetAttributes(const TerminalCell& cell) {
  attr_t video = cell.video & (A_BOLD | A_REVERSE | A_BLINK | A_ALTCHARSET);
  if (colours_) video &= ~NotWithColour();
  if (video != video_) {
    if ((video_ & ~video) != 0) {
      SetVideoFromNormal(video);
    } else {
      TurnOn(video & ~video_);
    }
    video_ = video;
  }
  if (colours_) SetColours(cell.foreground, cell.background);
}

// Back to normal attributes and the terminal's own colours.
void TerminalWriter::SetNormalAttributes() {
  if (video_ != A_NORMAL) SetVideoFromNormal(A_NORMAL);
  if (colours_ && (foreground_ != -1 || background_ != -1)) Emit(orig_pair);
  video_ = A_NORMAL;
  foreground_ = -1;
  background_ = -1;
}

// Draws a cell at the cursor, pushing what stands there and after it one to the right.
void TerminalWriter::Insert(const TerminalCell& cell) {
  if (Has(parm_ich)) {
    Emit(tiparm(parm_ich, 1));
  } else if (Has(insert_character)) {
    Emit(insert_character);
  } else {
    Emit(enter_insert_mode);
    Draw(cell);
    Emit(exit_insert_mode);
    return;
  }
  Draw(cell);
}

void TerminalWriter::Start(std::FILE* out, bool colours) {
  out_ = out;
  colours_ = colours;
  bytes_.clear();
  video_ = A_NORMAL;
  foreground_ = kUnknownColour;
  background_ = kUnknownColour;
  cursor_shown_ = -1;
  entered_ = false;
  ForgetCursor();
}

void TerminalWriter::ForgetCursor() {
  row_ = -1;
  column_ = -1;
}

void TerminalWriter::MoveCursor(int row, int column) {
  if (row_ == row && column_ == column) return;
  // Back onto the cell just drawn costs one byte instead of an address.
  const bool one_left = row_ == row && column_ == column + 1 && Has(cursor_left);
  Emit(one_left ? cursor_left : tiparm(cursor_address, row, column));
  row_ = row;
  column_ = column;
}

bool TerminalWriter::HidesCursor() { return Has(cursor_invisible); }

void TerminalWriter::ShowCursor(bool visible) {
  if (cursor_shown_ == (visible ? 1 : 0)) return;
  Emit(visible ? cursor_normal : cursor_invisible);
  cursor_shown_ = visible ? 1 : 0;
}

void TerminalWriter::Send() {
  if (bytes_.empty()) return;
  const int descriptor = ::fileno(out_);
  std::size_t sent = 0;
  while (sent < bytes_.size()) {
    const ssize_t n = ::write(descriptor, bytes_.data() + sent, bytes_.size() - sent);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;  // the terminal has gone; the key reading notices it
    }
  }
  bytes_.clear();
}

void TerminalWriter::Draw(const TerminalCell& cell) {
  SetAttributes(cell);
  char encoded[MB_LEN_MAX];
  std::mbstate_t shift{};
  const std::size_t length = std::wcrtomb(encoded, cell.character, &shift);
  if (length == static_cast<std::size_t>(-1)) {
    bytes_.push_back('?');
  } else {
    bytes_.append(encoded, length);
  }
  // Past the last column the cursor waits to wrap, or has wrapped: either way it is unknown.
  if (column_ >= 0 && ++column_ >= COLS) ForgetCursor();
}

bool TerminalWriter::CanEraseWith(const TerminalCell& blank) {
  return back_color_erase && Has(erase_chars) && blank.character == L' ' && (blank.video & A_REVERSE) == 0;
}

void TerminalWriter::Erase(const TerminalCell& blank, int count) {
  SetAttributes(blank);
  Emit(tiparm(erase_chars, count));
}

void TerminalWriter::DrawBottomRight(const TerminalCell& cell, const TerminalCell& left) {
  const int row = LINES - 1;
  const int column = COLS - 1;
  if (!auto_right_margin || eat_newline_glitch) {
    MoveCursor(row, column);
    Draw(cell);
  } else if (Has(exit_am_mode) && Has(enter_am_mode)) {
    MoveCursor(row, column);
    Emit(exit_am_mode);
    Draw(cell);
    Emit(enter_am_mode);
  } else if (CanInsert()) {
    MoveCursor(row, column - 1);
    Draw(cell);
    MoveCursor(row, column - 1);
    Insert(left);
  }
  ForgetCursor();
}

void TerminalWriter::Enter() {
  Emit(enter_ca_mode);
  Emit(ena_acs);
  Emit(meta_on);
  if (Has(change_scroll_region)) Emit(tiparm(change_scroll_region, 0, LINES - 1));
  // The attributes and the cursor as the shell left them are unknown: set afresh.
  Emit(exit_attribute_mode);
  if (colours_) Emit(orig_pair);
  video_ = A_NORMAL;
  foreground_ = -1;
  background_ = -1;
  cursor_shown_ = -1;
  ForgetCursor();
  entered_ = true;
}

void TerminalWriter::Leave() {
  if (!entered_) return;
  SetNormalAttributes();
  ShowCursor(true);
  ForgetCursor();
  MoveCursor(LINES - 1, 0);
  Emit(clr_eol);
  Emit(exit_ca_mode);
  Emit(keypad_local);
  Send();
  entered_ = false;
  foreground_ = kUnknownColour;
  background_ = kUnknownColour;
  cursor_shown_ = -1;
}

void TerminalWriter::RingBell() {
  Emit(bell);
  Send();
}

void TerminalWriter::ClearAll() {
  if (!Has(clear_screen)) return;
  SetNormalAttributes();
  Emit(clear_screen);
  row_ = 0;
  column_ = 0;
}

}  // namespace veldor
