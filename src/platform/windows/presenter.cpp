#include "platform/windows/presenter.h"

#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/shown_cells.h"
#include "platform/text_wrap.h"
#include "platform/windows/console_api.h"

namespace veldor {
namespace {

constexpr WORD kMessageAttribute = 0x07;

struct PresenterState {
  HANDLE buffer = INVALID_HANDLE_VALUE;
  ShownCells shown;
  // The buffer's size and window that the picture or the message was drawn for.
  COORD drawn_size{0, 0};
  SMALL_RECT drawn_window{0, 0, -1, -1};
  bool showing_message = false;
  int cursor_visible = -1;  // what the console was last told; -1 unknown
};

PresenterState& State() {
  static PresenterState state;
  return state;
}

CONSOLE_SCREEN_BUFFER_INFO BufferInfo() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!ConsoleCalls().GetBufferInfo(State().buffer, info)) {
    info.dwSize = {kScreenWidth, kScreenHeight};
    info.srWindow = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
  }
  return info;
}

COORD WindowSize(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  return {static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
          static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
}

bool LargeEnough(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const COORD window = WindowSize(info);
  return window.X >= kScreenWidth && window.Y >= kScreenHeight;
}

bool DrawnFor(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const PresenterState& s = State();
  const SMALL_RECT& w = info.srWindow;
  const SMALL_RECT& d = s.drawn_window;
  return info.dwSize.X == s.drawn_size.X && info.dwSize.Y == s.drawn_size.Y && w.Left == d.Left &&
         w.Top == d.Top && w.Right == d.Right && w.Bottom == d.Bottom;
}

void SetCursorVisible(bool visible) {
  PresenterState& s = State();
  if (s.cursor_visible == static_cast<int>(visible)) return;
  CONSOLE_CURSOR_INFO cursor{};
  if (!ConsoleCalls().GetCursorInfo(s.buffer, cursor)) cursor.dwSize = 25;
  cursor.bVisible = visible;
  ConsoleCalls().SetCursorInfo(s.buffer, cursor);
  s.cursor_visible = visible;
}

// Blanks the whole buffer, beyond the 80 × 25 cells too, in light grey on black: nothing
// of what the buffer held before shows beside the picture.
void ClearBuffer(COORD size) {
  const DWORD cells = static_cast<DWORD>(size.X) * static_cast<DWORD>(size.Y);
  ConsoleCalls().Fill(State().buffer, L' ', kMessageAttribute, cells, {0, 0});
}

void WriteCells(const std::vector<CHAR_INFO>& cells, int row, int column) {
  const SHORT length = static_cast<SHORT>(cells.size());
  SMALL_RECT target{static_cast<SHORT>(column), static_cast<SHORT>(row), static_cast<SHORT>(column + length - 1),
                    static_cast<SHORT>(row)};
  ConsoleCalls().WriteCells(State().buffer, cells.data(), {length, 1}, target);
}

// The message for a console too small for the screen, centred in its window and broken at
// blanks where it is wider.
void ShowTooSmall(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  PresenterState& s = State();
  if (s.showing_message) return;
  ClearBuffer(info.dwSize);
  const COORD window = WindowSize(info);
  for (const PlacedRow& placed : PlaceTooSmallMessage(window.X, window.Y, TooSmallScreen::kCommandPrompt)) {
    std::vector<CHAR_INFO> cells;
    for (std::size_t i = 0; i < placed.text.size();) {
      const Utf8Character c = DecodeUtf8(placed.text, i);
      CHAR_INFO cell{};
      cell.Char.UnicodeChar = static_cast<wchar_t>(c.code);
      cell.Attributes = kMessageAttribute;
      cells.push_back(cell);
      i += c.length;
    }
    if (!cells.empty()) WriteCells(cells, info.srWindow.Top + placed.row, info.srWindow.Left + placed.column);
  }
  SetCursorVisible(false);
  s.showing_message = true;
  s.shown.Forget();
}

}  // namespace

CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr) {
  CHAR_INFO cell{};
  // Every character of the page lies in the Basic Multilingual Plane: one UTF-16 unit.
  cell.Char.UnicodeChar = static_cast<wchar_t>(kCodePage[byte]);
  cell.Attributes = attr;
  return cell;
}

void StartPresenter(HANDLE buffer) {
  PresenterState& s = State();
  s.buffer = buffer;
  s.shown.Forget();
  s.showing_message = false;
  s.drawn_size = {0, 0};
  s.cursor_visible = -1;
}

void InvalidatePresented() {
  State().shown.Forget();
  State().showing_message = false;
}

void ClearPresented() {
  ClearBuffer(BufferInfo().dwSize);
  InvalidatePresented();
}

bool ConsoleLargeEnough() { return LargeEnough(BufferInfo()); }

void CheckConsoleWindow() {
  if (!DrawnFor(BufferInfo())) PresentScreen();
}

void PresentScreen() {
  PresenterState& s = State();
  const CONSOLE_SCREEN_BUFFER_INFO info = BufferInfo();
  // A buffer or window of another size or place than the last drawing's: all is drawn
  // again, the cells beside the picture blanked.
  if (!DrawnFor(info)) {
    InvalidatePresented();
    s.drawn_size = info.dwSize;
    s.drawn_window = info.srWindow;
  }
  if (!LargeEnough(info)) {
    ShowTooSmall(info);
    return;
  }
  const ScreenImage& memory = ScreenMemory();
  if (!s.shown.Known()) {
    ClearBuffer(info.dwSize);
    s.showing_message = false;
  }
  for (const CellRun& run : s.shown.Changes(memory)) {
    std::vector<CHAR_INFO> cells;
    for (int k = 0; k < run.length; ++k) {
      const int i = 2 * (run.row * kScreenWidth + run.column + k);
      cells.push_back(ConsoleCell(memory[i], memory[i + 1]));
    }
    WriteCells(cells, run.row, run.column);
  }
  s.shown.Showing(memory);
  if (CursorVisible()) {
    ConsoleCalls().SetCursorPosition(s.buffer, {static_cast<SHORT>(CursorScreenColumn() - 1),
                                                static_cast<SHORT>(CursorScreenRow() - 1)});
    SetCursorVisible(true);
  } else {
    SetCursorVisible(false);
  }
}

}  // namespace veldor
