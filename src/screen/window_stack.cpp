#include "screen/window_stack.h"

#include "screen/menu_list.h"

namespace veldor {
namespace {

WindowStack& Stack() {
  static WindowStack stack;
  return stack;
}

constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kVertical = static_cast<char>(186);

constexpr int kShadowAttr = 0x08;  // dark grey on black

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

const WindowStack& Windows() { return Stack(); }

void ScreenInit() {
  MenuReset();
  WindowStack& s = Stack();
  s.tail = nullptr;
  s.head.reset();
  s.depth = 0;
}

void SaveScreen(ScreenImage& image) { image = ScreenMemory(); }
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
  SetTextBackground(0);
  SetTextColor(kShadowAttr);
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

void OpenWindow(int x1, int y1, int x2, int y2) {
  SetTextWindow(1, 1, kScreenWidth, kScreenHeight);
  CursorOff();
  // No memory for it is the run-time error 203, as for every allocation (StopOnOutOfMemory).
  auto record = std::make_unique<WindowRecord>();
  WindowStack& s = Stack();
  ++s.depth;
  SaveScreen(record->image);
  record->x1 = static_cast<std::uint8_t>(x1);
  record->y1 = static_cast<std::uint8_t>(y1);
  record->x2 = static_cast<std::uint8_t>(x2);
  record->y2 = static_cast<std::uint8_t>(y2);
  WindowRecord* raw = record.get();
  if (!s.head) {
    s.head = std::move(record);
  } else {
    s.tail->next = std::move(record);
  }
  s.tail = raw;
  DrawFrame(x1, y1, x2, y2);
  SetTextWindow(x1, y1, x2, y2);
  ClearWindow();
  CursorOn();
}

void CloseWindow() {
  WindowStack& s = Stack();
  if (s.depth == 0) return;
  WindowRecord* previous = nullptr;
  for (WindowRecord* r = s.head.get(); r->next; r = r->next.get()) previous = r;
  RestoreScreen(s.tail->image);
  if (previous) {
    SetTextWindow(previous->x1, previous->y1, previous->x2, previous->y2);
    previous->next.reset();
    s.tail = previous;
  } else {
    s.head.reset();
    s.tail = nullptr;
  }
  --s.depth;
  if (s.depth == 0) SetTextWindow(1, 1, kScreenWidth, kScreenHeight);
}

void WriteAt(int column, int row, std::string_view text) {
  GotoXY(column, row);
  Write(text.substr(0, 255));
}

}  // namespace veldor
