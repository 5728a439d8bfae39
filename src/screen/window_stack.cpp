#include "screen/window_stack.h"

#include <vector>

#include "screen/colours.h"
#include "screen/screen_state.h"

namespace veldor {
namespace {

std::vector<WindowRecord>& Stack() { return screen_state.windows; }

constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kVertical = static_cast<char>(186);


// Moves and writes one cell, unless the cell lies outside the text window (GotoXY ignores
// such a move, and the write would land at the old cursor; the program's windows never ask
// for that, so the cell is simply skipped).
void PutAt(int column, int row, char byte) {
  const TextWindowRect w = TextWindow();
  if (column < 1 || row < 1 || column > w.x2 - w.x1 + 1 || row > w.y2 - w.y1 + 1) return;
  GotoXY(column, row);
  WriteChar(byte);
}

void ShadowCell(int column, int row) {
  const TextWindowRect w = TextWindow();
  if (column < 1 || row < 1 || column > w.x2 - w.x1 + 1 || row > w.y2 - w.y1 + 1) return;
  GotoXY(column, row);
  WriteChar(static_cast<char>(ReadScreenCell().character));
}

}  // namespace

ScreenState screen_state;

void ScreenInit() {
  // The memory goes back too, so that the first window after a start allocates as it does in
  // a fresh program.
  screen_state = ScreenState{};
}

ScreenImage SaveScreen() { return ScreenMemory(); }
void RestoreScreen(const ScreenImage& image) { ScreenMemory() = image; }

void CursorOn() { SetCursorShape(6, 7); }
void CursorOff() { SetCursorShape(32, 32); }

ScreenCell ReadScreenCell() {
  return {.character = CellChar(CursorScreenColumn(), CursorScreenRow()),
          .attribute = CellAttr(CursorScreenColumn(), CursorScreenRow())};
}

void DrawShadow(int x1, int y1, int x2, int y2) {
  const int x = WhereX();
  const int y = WhereY();
  const std::uint8_t attr = TextAttr();
  SetTextBackground(kBlack);
  SetTextColor(kDarkGrey);
  for (int c = x1 + 1; c <= x2 + 1; ++c) ShadowCell(c, y2 + 2);
  for (int r = y1; r <= y2 + 2; ++r) {
    ShadowCell(x2 + 2, r);
    ShadowCell(x2 + 3, r);
  }
  SetTextAttr(attr);
  GotoXY(x, y);
}

void DrawFrame(int x1, int y1, int x2, int y2) {
  PutAt(x1 - 1, y1 - 1, kTopLeft);
  for (int c = x1; c <= x2; ++c) PutAt(c, y1 - 1, kHorizontal);
  PutAt(x2 + 1, y1 - 1, kTopRight);
  for (int r = y1; r <= y2; ++r) PutAt(x1 - 1, r, kVertical);
  for (int r = y1; r <= y2; ++r) PutAt(x2 + 1, r, kVertical);
  PutAt(x1 - 1, y2 + 1, kBottomLeft);
  for (int c = x1; c <= x2; ++c) PutAt(c, y2 + 1, kHorizontal);
  PutAt(x2 + 1, y2 + 1, kBottomRight);
  DrawShadow(x1, y1, x2, y2);
}

void OpenWindow(int x1, int y1, int x2, int y2, WindowKind kind) {
  SetTextWindow(1, 1, kScreenWidth, kScreenHeight);
  CursorOff();
  // No memory for it is the run-time error 203, as for every allocation (StopOnOutOfMemory).
  Stack().push_back({ScreenMemory(), static_cast<std::uint8_t>(x1), static_cast<std::uint8_t>(y1),
                     static_cast<std::uint8_t>(x2), static_cast<std::uint8_t>(y2)});
  DrawFrame(x1, y1, x2, y2);
  SetTextWindow(x1, y1, x2, y2);
  ClearWindow();
  CursorOn();
  NoteOpen(kind, x1 - 1, y1 - 1, x2 + 1, y2 + 1);
}

void CloseWindow() {
  std::vector<WindowRecord>& stack = Stack();
  if (stack.empty()) return;
  RestoreScreen(stack.back().image);
  stack.pop_back();
  NoteClose();
  if (stack.empty()) {
    SetTextWindow(1, 1, kScreenWidth, kScreenHeight);
  } else {
    const WindowRecord& previous = stack.back();
    SetTextWindow(previous.x1, previous.y1, previous.x2, previous.y2);
  }
}

int WindowDepth() { return static_cast<int>(Stack().size()); }

void CloseWindowsTo(int depth) {
  while (WindowDepth() > depth) CloseWindow();
}

void WriteAt(int column, int row, std::string_view text) {
  GotoXY(column, row);
  Write(text.substr(0, 255));
}

}  // namespace veldor
