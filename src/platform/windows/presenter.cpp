#include "platform/windows/presenter.h"

#include <string_view>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/text_wrap.h"
#include "platform/windows/window_fit.h"

namespace veldor {
namespace {

constexpr WORD kMessageAttribute = 0x07;

// What the console shows while its window is smaller than the screen. "80 × 25" is one
// size: no-break spaces (U+00A0) keep it on one row.
constexpr std::string_view kTooSmall =
    "Okno příkazového řádku je příliš malé: VELDOR potřebuje 80\u00A0×\u00A025 znaků.";

bool LargeEnoughFor(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const COORD window = WindowSize(info.srWindow);
  return window.X >= kScreenWidth && window.Y >= kScreenHeight;
}

}  // namespace

CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr) {
  CHAR_INFO cell{};
  // Every character of the page lies in the Basic Multilingual Plane: one UTF-16 unit.
  cell.Char.UnicodeChar = static_cast<wchar_t>(kCodePage[byte]);
  cell.Attributes = attr;
  return cell;
}

CONSOLE_SCREEN_BUFFER_INFO ConsolePresenter::BufferInfo() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!console_.GetBufferInfo(buffer_, info)) {
    info.dwSize = {kScreenWidth, kScreenHeight};
    info.srWindow = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
  }
  return info;
}

bool ConsolePresenter::DrawnFor(const CONSOLE_SCREEN_BUFFER_INFO& info) const {
  const SMALL_RECT& w = info.srWindow;
  const SMALL_RECT& d = drawn_window_;
  return info.dwSize.X == drawn_size_.X && info.dwSize.Y == drawn_size_.Y && w.Left == d.Left && w.Top == d.Top &&
         w.Right == d.Right && w.Bottom == d.Bottom;
}

void ConsolePresenter::SetCursorVisible(bool visible) {
  if (cursor_visible_ == static_cast<int>(visible)) return;
  CONSOLE_CURSOR_INFO cursor{};
  if (!console_.GetCursorInfo(buffer_, cursor)) cursor.dwSize = 25;
  cursor.bVisible = visible;
  console_.SetCursorInfo(buffer_, cursor);
  cursor_visible_ = visible;
}

// Blanks the whole buffer, beyond the 80 × 25 cells too, in light grey on black: nothing
// of what the buffer held before shows beside the picture.
void ConsolePresenter::ClearBuffer(COORD size) {
  const DWORD cells = static_cast<DWORD>(size.X) * static_cast<DWORD>(size.Y);
  console_.Fill(buffer_, L' ', kMessageAttribute, cells, {0, 0});
}

void ConsolePresenter::WriteCells(const std::vector<CHAR_INFO>& cells, int row, int column) {
  const SHORT length = static_cast<SHORT>(cells.size());
  SMALL_RECT target{static_cast<SHORT>(column), static_cast<SHORT>(row), static_cast<SHORT>(column + length - 1),
                    static_cast<SHORT>(row)};
  console_.WriteCells(buffer_, cells.data(), {length, 1}, target);
}

// The message for a console too small for the screen, centred in its window and broken at
// blanks where it is wider.
void ConsolePresenter::ShowTooSmall(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  if (showing_message_) return;
  ClearBuffer(info.dwSize);
  const COORD window = WindowSize(info.srWindow);
  for (const PlacedRow& placed : PlaceTooSmallMessage(window.X, window.Y, kTooSmall)) {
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
  showing_message_ = true;
  shown_.Forget();
}

void ConsolePresenter::Start(HANDLE buffer) {
  buffer_ = buffer;
  shown_.Forget();
  showing_message_ = false;
  drawn_size_ = {0, 0};
  cursor_visible_ = -1;
}

void ConsolePresenter::Invalidate() {
  shown_.Forget();
  showing_message_ = false;
}

void ConsolePresenter::Clear() {
  ClearBuffer(BufferInfo().dwSize);
  Invalidate();
}

bool ConsolePresenter::LargeEnough() { return LargeEnoughFor(BufferInfo()); }

void ConsolePresenter::CheckWindow() {
  if (!DrawnFor(BufferInfo())) Present();
}

void ConsolePresenter::Present() {
  const CONSOLE_SCREEN_BUFFER_INFO info = BufferInfo();
  // A buffer or window of another size or place than the last drawing's: all is drawn
  // again, the cells beside the picture blanked.
  if (!DrawnFor(info)) {
    Invalidate();
    drawn_size_ = info.dwSize;
    drawn_window_ = info.srWindow;
  }
  if (!LargeEnoughFor(info)) {
    ShowTooSmall(info);
    return;
  }
  const ScreenImage& memory = ScreenMemory();
  if (!shown_.Known()) {
    ClearBuffer(info.dwSize);
    showing_message_ = false;
  }
  for (const CellRun& run : shown_.Changes(memory)) {
    std::vector<CHAR_INFO> cells;
    for (int k = 0; k < run.length; ++k) {
      const int i = 2 * (run.row * kScreenWidth + run.column + k);
      cells.push_back(ConsoleCell(memory[i], memory[i + 1]));
    }
    WriteCells(cells, run.row, run.column);
  }
  shown_.Showing(memory);
  if (CursorVisible()) {
    console_.SetCursorPosition(buffer_, {static_cast<SHORT>(CursorScreenColumn() - 1),
                                         static_cast<SHORT>(CursorScreenRow() - 1)});
    SetCursorVisible(true);
  } else {
    SetCursorVisible(false);
  }
}

}  // namespace veldor
