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

// The message shown while the terminal is smaller than the screen, with the Czech letters
// and, for a locale without them, without. "80 × 25" is one size: no-break spaces (U+00A0)
// keep it on one row.
constexpr std::string_view kTooSmall = "Okno terminálu je příliš malé: VELDOR potřebuje 80\u00A0×\u00A025 znaků.";
constexpr std::string_view kTooSmallPlain = "Okno terminalu je prilis male: VELDOR potrebuje 80\u00A0x\u00A025 znaku.";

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

// A cell's character and attribute as one value.
std::uint16_t ValueAt(const ScreenImage& memory, int index) {
  return static_cast<std::uint16_t>(memory[2 * index] << 8 | memory[2 * index + 1]);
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

}  // namespace

TerminalCell TerminalPresenter::MakeCell(std::uint8_t byte, std::uint8_t attr) const {
  const CellStyle style = StyleOf(attr, depth_);
  TerminalCell cell{L' ', VideoAttributes(style), style.foreground, style.background};
  const char32_t unicode = kCodePage[byte];
  if (utf8_ && ::wcwidth(static_cast<wchar_t>(unicode)) == 1) {
    cell.character = static_cast<wchar_t>(unicode);
  } else if (const cchar_t* line = utf8_ ? nullptr : LineDrawing(byte)) {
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

TerminalCell TerminalPresenter::CellAt(const ScreenImage& memory, int index) const {
  return MakeCell(memory[2 * index], memory[2 * index + 1]);
}

// Clears the whole terminal, first taking it for the program's picture when it is not yet
// (at the start, after a stop or an outside program): the first bytes of the frame.
//
// Curses' own picture is refreshed into its next one, which sends nothing: a window that
// curses counts as changed (after a resize) would otherwise be drawn by curses itself in the
// next key's wait, over the presenter's cells.
void TerminalPresenter::ClearTerminal() {
  if (!writer_.Entered()) writer_.Enter();
  writer_.ClearAll();
  wnoutrefresh(stdscr);
}

// The message for a terminal that is too small, centred, broken at blanks into rows where
// it is wider than the terminal, on the whole terminal in light grey on black: every cell
// is drawn, since a terminal's clear may not fill with the colour in use.
void TerminalPresenter::ShowTooSmall() {
  const CellStyle style = StyleOf(0x07, depth_);
  const TerminalCell blank{L' ', VideoAttributes(style), style.foreground, style.background};
  std::vector<TerminalCell> cells(static_cast<std::size_t>(LINES * COLS), blank);
  for (const PlacedRow& placed : PlaceTooSmallMessage(COLS, LINES, utf8_ ? kTooSmall : kTooSmallPlain)) {
    int column = placed.column;
    for (const TerminalCell& cell : TextCells(placed.text, blank)) {
      if (placed.row < LINES && column < COLS) cells[static_cast<std::size_t>(placed.row * COLS + column)] = cell;
      ++column;
    }
  }
  ClearTerminal();
  for (int row = 0; row < LINES; ++row) {
    writer_.MoveCursor(row, 0);
    for (int column = 0; column < COLS; ++column) {
      const std::size_t i = static_cast<std::size_t>(row * COLS + column);
      if (row == LINES - 1 && column == COLS - 1) {
        writer_.DrawBottomRight(cells[i], cells[i - 1]);
      } else {
        writer_.Draw(cells[i]);
      }
    }
  }
  writer_.ShowCursor(false);
  writer_.Send();
  Forget();
}

void TerminalPresenter::Start(bool utf8, std::FILE* out) {
  utf8_ = utf8;
  depth_ = TerminalColourDepth();
  writer_.Start(out, depth_ != ColourDepth::kNone);
  Forget();
}

bool TerminalPresenter::LargeEnough() { return LINES >= kScreenHeight && COLS >= kScreenWidth; }

// The cells are walked here rather than taken as ShownCells::Changes, as the other hosts'
// presenters do: a terminal can erase a long run of blanks at once (ech), which needs the
// run of equal cells, not of changed ones, and its bottom-right cell must be drawn apart
// from its row, since writing it plainly may scroll the whole terminal.
void TerminalPresenter::Present() {
  if (!LargeEnough()) {
    ShowTooSmall();
    return;
  }
  if (!shown_.Known()) ClearTerminal();
  const ScreenImage& memory = ScreenMemory();
  // The terminal's own bottom-right cell, where writing may scroll; -1 when the terminal
  // is larger than the screen.
  const int corner = LINES == kScreenHeight && COLS == kScreenWidth ? kCells - 1 : -1;
  int last_drawn = -1;
  for (int i = 0; i < kCells;) {
    if (shown_.Shows(memory, i)) {
      ++i;
      continue;
    }
    const std::uint16_t value = ValueAt(memory, i);
    const TerminalCell cell = CellAt(memory, i);
    const int row = i / kScreenWidth;
    const int column = i % kScreenWidth;
    // The changed cells that follow on the row with the same character and attribute.
    int run = 1;
    while (column + run < kScreenWidth && i + run != corner && !shown_.Shows(memory, i + run) &&
           ValueAt(memory, i + run) == value) {
      ++run;
    }
    if (i == corner) {
      writer_.DrawBottomRight(cell, CellAt(memory, i - 1));
    } else if (run > kLongestWrittenBlanks && TerminalWriter::CanEraseWith(cell)) {
      writer_.MoveCursor(row, column);
      writer_.Erase(cell, run);
    } else {
      writer_.MoveCursor(row, column);
      for (int k = 0; k < run; ++k) writer_.Draw(cell);
    }
    i += run;
    last_drawn = i - 1;
  }
  shown_.Showing(memory);
  if (CursorVisible()) {
    writer_.MoveCursor(CursorScreenRow() - 1, CursorScreenColumn() - 1);
    writer_.ShowCursor(true);
  } else {
    writer_.ShowCursor(false);
    // A cursor the terminal cannot hide rests on the last cell drawn, not one past it.
    if (!TerminalWriter::HidesCursor() && last_drawn >= 0) {
      writer_.MoveCursor(last_drawn / kScreenWidth, last_drawn % kScreenWidth);
    }
  }
  writer_.Send();
}

}  // namespace veldor
