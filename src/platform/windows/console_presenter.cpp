/*
 * Turns screen memory into cell writes for one console screen buffer, with a single PresenterState
 * shared by the functions here. PresentScreen measures the window first, then either lays out the
 * too-small message or writes the difference between screen memory and the cells last written.
 * Going from one to the other starts from a cleared buffer. StartPresenter has to run before the
 * rest, since it supplies the handle they draw to.
 */
#include "platform/windows/console_presenter.h"

#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/text_wrap.h"
#include "platform/windows/console_cells.h"

namespace veldor {
namespace {

constexpr WORD kMessageAttribute = 0x07;

struct PresenterState {
  HANDLE buffer = INVALID_HANDLE_VALUE;
  // What the buffer shows, valid while shown_known.
  ScreenImage shown{};
  bool shown_known = false;
  // The window size the message was laid out for, while the message shows.
  COORD message_size{0, 0};
  bool showing_message = false;
  int cursor_visible = -1;  // what the console was last told; -1 unknown
};

PresenterState& State() {
  static PresenterState state;
  return state;
}

// When the query fails, an 80 × 25 buffer and window are reported, so the console then counts as
// large enough.
CONSOLE_SCREEN_BUFFER_INFO BufferInfo() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(State().buffer, &info)) {
    info.dwSize = {kScreenWidth, kScreenHeight};
    info.srWindow = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
  }
  return info;
}

COORD WindowSize() {
  const SMALL_RECT window = BufferInfo().srWindow;
  // Window edges are inclusive: Left 0 and Right 79 make 80 columns.
  return {static_cast<SHORT>(window.Right - window.Left + 1), static_cast<SHORT>(window.Bottom - window.Top + 1)};
}

void SetCursorVisible(bool visible) {
  PresenterState& s = State();
  // The unknown state, -1, equals neither 0 nor 1, so the first call after StartPresenter always
  // reaches the console.
  if (s.cursor_visible == static_cast<int>(visible)) return;
  CONSOLE_CURSOR_INFO cursor{};
  // Read first so that the cursor keeps its size: the set call writes both fields.
  GetConsoleCursorInfo(s.buffer, &cursor);
  cursor.bVisible = visible;
  SetConsoleCursorInfo(s.buffer, &cursor);
  s.cursor_visible = visible;
}

// Blanks the whole buffer, beyond the 80 × 25 cells too, in light grey on black.
void ClearBuffer() {
  const COORD size = BufferInfo().dwSize;
  const DWORD cells = static_cast<DWORD>(size.X) * static_cast<DWORD>(size.Y);
  DWORD written = 0;
  FillConsoleOutputCharacterW(State().buffer, L' ', cells, {0, 0}, &written);
  FillConsoleOutputAttribute(State().buffer, kMessageAttribute, cells, {0, 0}, &written);
}

void WriteCells(const std::vector<CHAR_INFO>& cells, int row, int column) {
  const SHORT length = static_cast<SHORT>(cells.size());
  // One row high with inclusive edges: 3 cells at column 5 end at column 7.
  SMALL_RECT target{static_cast<SHORT>(column), static_cast<SHORT>(row), static_cast<SHORT>(column + length - 1),
                    static_cast<SHORT>(row)};
  WriteConsoleOutputW(State().buffer, cells.data(), {length, 1}, {0, 0}, &target);
}

// The message for a console too small for the screen, centred in its window and broken at
// blanks where it is wider; laid out again whenever the window changes size.
void ShowTooSmall(COORD window) {
  PresenterState& s = State();
  // A message already laid out for this size stays as it is, without another clearing of the
  // buffer.
  if (s.showing_message && s.message_size.X == window.X && s.message_size.Y == window.Y) return;
  ClearBuffer();
  for (const PlacedRow& placed : PlaceTooSmallMessage(window.X, window.Y, TooSmallScreen::kCommandPrompt)) {
    std::vector<CHAR_INFO> cells;
    for (std::size_t i = 0; i < placed.text.size();) {
      const Utf8Character c = DecodeUtf8(placed.text, i);
      CHAR_INFO cell{};
      cell.Char.UnicodeChar = static_cast<wchar_t>(c.code);
      cell.Attributes = kMessageAttribute;
      cells.push_back(cell);
      // Advances by the bytes decoded, so a letter of several bytes still takes one cell.
      i += c.length;
    }
    if (!cells.empty()) WriteCells(cells, placed.row, placed.column);
  }
  SetCursorVisible(false);
  s.showing_message = true;
  s.message_size = window;
  // The message has overwritten the picture, so the next one that fits must be drawn whole.
  s.shown_known = false;
}

}  // namespace

void StartPresenter(HANDLE buffer) {
  PresenterState& s = State();
  s.buffer = buffer;
  s.shown_known = false;
  s.showing_message = false;
  s.cursor_visible = -1;
}

void InvalidatePresented() { State().shown_known = false; }

void ClearPresented() {
  ClearBuffer();
  State().shown_known = false;
}

bool ConsoleLargeEnough() {
  const COORD window = WindowSize();
  return window.X >= kScreenWidth && window.Y >= kScreenHeight;
}

void PresentScreen() {
  PresenterState& s = State();
  const COORD window = WindowSize();
  if (window.X < kScreenWidth || window.Y < kScreenHeight) {
    ShowTooSmall(window);
    return;
  }
  const ScreenImage& memory = ScreenMemory();
  if (!s.shown_known) {
    ClearBuffer();
    // A picture unlike every screen: each cell differs from the blank buffer's record.
    for (std::size_t i = 0; i < s.shown.size(); i += 2) {
      // No byte equals its own complement: 0x41 is recorded as 0xBE. One differing byte per cell
      // is enough, so the attribute is copied unchanged.
      s.shown[i] = static_cast<std::uint8_t>(~memory[i]);
      s.shown[i + 1] = memory[i + 1];
    }
    s.showing_message = false;
  }
  for (const CellRun& run : ChangedRuns(s.shown, memory)) {
    std::vector<CHAR_INFO> cells;
    for (int k = 0; k < run.length; ++k) {
      // Two bytes a cell, character then attribute: row 1, column 2 starts at 2 * (80 + 2) = 164.
      const int i = 2 * (run.row * kScreenWidth + run.column + k);
      cells.push_back(ConsoleCell(memory[i], memory[i + 1]));
    }
    WriteCells(cells, run.row, run.column);
  }
  s.shown = memory;
  s.shown_known = true;
  if (CursorVisible()) {
    // Cursor positions count from 1 and the console's from 0. The cursor is moved before it is
    // shown, so it doesn't appear at its old place.
    SetConsoleCursorPosition(s.buffer, {static_cast<SHORT>(CursorScreenColumn() - 1),
                                        static_cast<SHORT>(CursorScreenRow() - 1)});
    SetCursorVisible(true);
  } else {
    SetCursorVisible(false);
  }
}

}  // namespace veldor
