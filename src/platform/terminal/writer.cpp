#include "platform/terminal/writer.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cwchar>
#include <string>

// Last: term.h defines the capability names as macros.
#include <term.h>

namespace veldor {
namespace {

struct WriterState {
  std::FILE* out = stdout;  // where the curses screen writes
  std::string bytes;        // drawn, not yet sent
  int row = -1;             // where the terminal's cursor is; -1 when unknown
  int column = -1;
  attr_t video = A_NORMAL;  // the video attributes last set
  short pair = 0;           // the colour pair last set
};

WriterState& State() {
  static WriterState state;
  return state;
}

// The output function handed to tputs and vid_puts: collects into the bytes to send.
int Collect(int byte) {
  State().bytes.push_back(static_cast<char>(byte));
  return byte;
}

bool Has(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

void Emit(const char* capability) { tputs(capability, 1, Collect); }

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

void StartTerminalWriter(std::FILE* out) {
  State().out = out;
  ForgetTerminalAttributes();
}

void ForgetTerminalAttributes() {
  // Curses' refreshes end in normal attributes and the terminal's own colours; the pair is
  // unknown, so the next cell sets its colours whatever they are.
  State().video = A_NORMAL;
  State().pair = -1;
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

// Sends what is collected, at once, after what curses still holds from before it.
void SendToTerminal() {
  WriterState& s = State();
  delay_output(0);
  std::fflush(s.out);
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

// Curses records the terminal's attributes with the pair's bits in them; without those bits
// every cell would look like a change that turns colour off, and cost a reset.
//
// A change of attributes may make vid_puts send orig_pair through curses' own output buffer
// instead of the function it is given: when it resets the attributes with sgr or sgr0 (to
// turn one on as well as off) and in other cases of its own. That reset must reach the
// terminal where it was sent, before the colours that follow it, or they are lost until the
// next whole redraw: what is collected goes out first, then curses' buffer, on every change.
void SetAttributes(const TerminalCell& cell) {
  WriterState& s = State();
  if (s.video == cell.video && s.pair == cell.pair) return;
  SendToTerminal();
  vid_puts(cell.video | static_cast<attr_t>(COLOR_PAIR(cell.pair)), cell.pair, nullptr, Collect);
  delay_output(0);
  s.video = cell.video;
  s.pair = cell.pair;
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

void HandCursorToCurses() {
  WriterState& s = State();
  const int row = LINES - 1;
  SendToTerminal();
  // mvcur writes through standard output, which is the curses screen's stream; another
  // stream is moved by the writer's own address.
  if (s.out != stdout) {
    ForgetTerminalCursor();
    MoveTerminalCursor(row, 0);
    SendToTerminal();
  }
  std::fflush(stdout);
  mvcur(-1, -1, row, 0);
  std::fflush(stdout);
  s.row = row;
  s.column = 0;
}

void ClearWholeTerminal() {
  WriterState& s = State();
  if (!Has(clear_screen)) return;
  Emit(clear_screen);
  s.row = 0;
  s.column = 0;
  SendToTerminal();
}

}  // namespace veldor
