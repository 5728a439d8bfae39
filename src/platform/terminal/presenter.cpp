#include "platform/terminal/presenter.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/shown_cells.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/writer.h"
#include "platform/text_wrap.h"

namespace veldor {
namespace {

constexpr int kCells = kScreenWidth * kScreenHeight;
// Blanks in a row up to this many are written out: erasing them costs about as much, with
// the cursor move after it.
constexpr int kLongestWrittenBlanks = 12;

struct PresenterState {
  bool utf8 = true;
  ColourDepth depth = ColourDepth::kNone;
  // While the terminal's picture is unknown, the next Present clears the terminal first.
  ShownCells shown;
};

PresenterState& State() {
  static PresenterState state;
  return state;
}

bool HasString(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// The colours terminfo gives the terminal, which the writer sets with their own strings:
// curses' colour pairs are not needed (nor their tables and code in memory).
ColourDepth TerminalColourDepth() {
  const bool settable = (HasString("setaf") || HasString("setf")) && (HasString("setab") || HasString("setb"));
  if (!settable) return ColourDepth::kNone;
  return ChooseColourDepth(std::max(0, tigetnum(const_cast<char*>("colors"))),
                           std::max(0, tigetnum(const_cast<char*>("pairs"))));
}

attr_t VideoAttributes(const CellStyle& style) {
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.reverse) a |= A_REVERSE;
  if (style.blink) a |= A_BLINK;
  return a;
}

// Curses' line-drawing character for a box-drawing or shade byte, for terminals whose
// locale cannot show the real one; nullptr for other bytes. Double and mixed lines fall
// back to the single-line shape of the same corner or tee.
const cchar_t* LineDrawing(std::uint8_t byte) {
  switch (byte) {
    case 0xB0: case 0xB1: case 0xB2: return WACS_CKBOARD;
    case 0xB3: case 0xBA: return WACS_VLINE;
    case 0xC4: case 0xCD: return WACS_HLINE;
    case 0xB4: case 0xB5: case 0xB6: case 0xB9: return WACS_RTEE;
    case 0xC3: case 0xC6: case 0xC7: case 0xCC: return WACS_LTEE;
    case 0xC1: case 0xCA: case 0xCF: case 0xD0: return WACS_BTEE;
    case 0xC2: case 0xCB: case 0xD1: case 0xD2: return WACS_TTEE;
    case 0xC5: case 0xCE: case 0xD7: case 0xD8: return WACS_PLUS;
    case 0xBF: case 0xB7: case 0xB8: case 0xBB: return WACS_URCORNER;
    case 0xD9: case 0xBC: case 0xBD: case 0xBE: return WACS_LRCORNER;
    case 0xC0: case 0xC8: case 0xD3: case 0xD4: return WACS_LLCORNER;
    case 0xDA: case 0xC9: case 0xD5: case 0xD6: return WACS_ULCORNER;
    default: return nullptr;
  }
}

TerminalCell MakeCell(std::uint8_t byte, std::uint8_t attr) {
  const PresenterState& s = State();
  const CellStyle style = StyleOf(attr, s.depth);
  TerminalCell cell{L' ', VideoAttributes(style), style.foreground, style.background};
  const char32_t unicode = kCodePage[byte];
  if (s.utf8 && ::wcwidth(static_cast<wchar_t>(unicode)) == 1) {
    cell.character = static_cast<wchar_t>(unicode);
  } else if (const cchar_t* line = s.utf8 ? nullptr : LineDrawing(byte)) {
    wchar_t text[CCHARW_MAX + 1] = {};
    attr_t line_attr = 0;
    short line_pair = 0;
    getcchar(line, text, &line_attr, &line_pair, nullptr);
    cell.character = text[0];
    cell.video |= line_attr;
  } else {
    cell.character = static_cast<wchar_t>(static_cast<unsigned char>(PlainFallback(byte)));
  }
  return cell;
}

TerminalCell CellAt(const ScreenImage& memory, int index) {
  return MakeCell(memory[2 * index], memory[2 * index + 1]);
}

// A cell's character and attribute as one value.
std::uint16_t ValueAt(const ScreenImage& memory, int index) {
  return static_cast<std::uint16_t>(memory[2 * index] << 8 | memory[2 * index + 1]);
}

// Clears the whole terminal, first taking it for the program's picture when it is not yet
// (at the start, after a stop or an outside program): the first bytes of the frame.
//
// Curses' own picture is refreshed into its next one, which sends nothing: a window that
// curses counts as changed (after a resize) would otherwise be drawn by curses itself in the
// next key's wait, over the presenter's cells.
void ClearTerminal() {
  if (!TerminalEntered()) EnterTerminal();
  ClearWholeTerminal();
  wnoutrefresh(stdscr);
}

// The characters of a UTF-8 text (the locale's) as cells of one attribute.
std::vector<TerminalCell> TextCells(std::string_view text, const TerminalCell& blank) {
  std::vector<TerminalCell> cells;
  std::mbstate_t shift{};
  while (!text.empty()) {
    wchar_t character = L'?';
    std::size_t length = std::mbrtowc(&character, text.data(), text.size(), &shift);
    if (length == 0 || length > text.size()) {
      length = 1;
      character = L'?';
      shift = {};
    }
    text.remove_prefix(length);
    TerminalCell cell = blank;
    cell.character = character;
    cells.push_back(cell);
  }
  return cells;
}

// The message for a terminal that is too small, centred, broken at blanks into rows where
// it is wider than the terminal, on the whole terminal in light grey on black: every cell
// is drawn, since a terminal's clear may not fill with the colour in use.
void ShowTooSmall() {
  PresenterState& s = State();
  const CellStyle style = StyleOf(0x07, s.depth);
  const TerminalCell blank{L' ', VideoAttributes(style), style.foreground, style.background};
  std::vector<TerminalCell> cells(static_cast<std::size_t>(LINES * COLS), blank);
  const TooSmallScreen screen = s.utf8 ? TooSmallScreen::kTerminal : TooSmallScreen::kPlainTerminal;
  for (const PlacedRow& placed : PlaceTooSmallMessage(COLS, LINES, screen)) {
    int column = placed.column;
    for (const TerminalCell& cell : TextCells(placed.text, blank)) {
      if (placed.row < LINES && column < COLS) cells[static_cast<std::size_t>(placed.row * COLS + column)] = cell;
      ++column;
    }
  }
  ClearTerminal();
  for (int row = 0; row < LINES; ++row) {
    MoveTerminalCursor(row, 0);
    for (int column = 0; column < COLS; ++column) {
      const std::size_t i = static_cast<std::size_t>(row * COLS + column);
      if (row == LINES - 1 && column == COLS - 1) {
        DrawBottomRightCell(cells[i], cells[i - 1]);
      } else {
        DrawTerminalCell(cells[i]);
      }
    }
  }
  ShowTerminalCursor(false);
  SendToTerminal();
  InvalidatePresented();
}

}  // namespace

void StartPresenter(bool utf8, std::FILE* out) {
  PresenterState& s = State();
  s.utf8 = utf8;
  s.depth = TerminalColourDepth();
  StartTerminalWriter(out, s.depth != ColourDepth::kNone);
  InvalidatePresented();
}

void InvalidatePresented() { State().shown.Forget(); }

bool TerminalLargeEnough() { return LINES >= kScreenHeight && COLS >= kScreenWidth; }

void PresentScreen() {
  PresenterState& s = State();
  if (!TerminalLargeEnough()) {
    ShowTooSmall();
    return;
  }
  if (!s.shown.Known()) ClearTerminal();
  const ScreenImage& memory = ScreenMemory();
  // The terminal's own bottom-right cell, where writing may scroll; -1 when the terminal
  // is larger than the screen.
  const int corner = LINES == kScreenHeight && COLS == kScreenWidth ? kCells - 1 : -1;
  int last_drawn = -1;
  for (int i = 0; i < kCells;) {
    if (s.shown.Shows(memory, i)) {
      ++i;
      continue;
    }
    const std::uint16_t value = ValueAt(memory, i);
    const TerminalCell cell = CellAt(memory, i);
    const int row = i / kScreenWidth;
    const int column = i % kScreenWidth;
    // The changed cells that follow on the row with the same character and attribute.
    int run = 1;
    while (column + run < kScreenWidth && i + run != corner && !s.shown.Shows(memory, i + run) &&
           ValueAt(memory, i + run) == value) {
      ++run;
    }
    if (i == corner) {
      DrawBottomRightCell(cell, CellAt(memory, i - 1));
    } else if (run > kLongestWrittenBlanks && CanEraseWith(cell)) {
      MoveTerminalCursor(row, column);
      EraseTerminalCells(cell, run);
    } else {
      MoveTerminalCursor(row, column);
      for (int k = 0; k < run; ++k) DrawTerminalCell(cell);
    }
    i += run;
    last_drawn = i - 1;
  }
  s.shown.Showing(memory);
  if (CursorVisible()) {
    MoveTerminalCursor(CursorScreenRow() - 1, CursorScreenColumn() - 1);
    ShowTerminalCursor(true);
  } else {
    ShowTerminalCursor(false);
    // A cursor the terminal cannot hide rests on the last cell drawn, not one past it.
    if (!TerminalHidesCursor() && last_drawn >= 0) MoveTerminalCursor(last_drawn / kScreenWidth, last_drawn % kScreenWidth);
  }
  SendToTerminal();
}

}  // namespace veldor
