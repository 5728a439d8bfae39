#include "platform/vt_presenter.h"

#include "platform/code_page.h"
#include "platform/palette.h"

namespace veldor {
namespace {

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

// Sets the text (38) or background (48) colour to a palette index.
void AppendColour(std::string& out, int which, int index) {
  out += "\x1b[";
  AppendNumber(out, which);
  out += ";5;";
  AppendNumber(out, index);
  out += 'm';
}

}  // namespace

void VtPresenter::Forget() { *this = VtPresenter(); }

void VtPresenter::MoveTo(std::string& out, int row, int column) {
  if (row == row_ && column == column_) return;
  out += "\x1b[";
  AppendNumber(out, row + 1);
  out += ';';
  AppendNumber(out, column + 1);
  out += 'H';
  row_ = row;
  column_ = column;
}

void VtPresenter::WriteCell(std::string& out, std::uint8_t byte, std::uint8_t attr) {
  // The blink bit has no colour of its own: the background is bits 4–6.
  const int foreground = PaletteIndex(attr & 0x0F);
  const int background = PaletteIndex((attr >> 4) & 0x07);
  if (foreground != foreground_) AppendColour(out, 38, foreground_ = foreground);
  if (background != background_) AppendColour(out, 48, background_ = background);
  AppendUtf8(out, kCodePage[byte]);
  // After the last column the terminal waits to wrap: where the next character goes
  // depends on its wrapping mode, so the next cell is placed explicitly.
  if (++column_ == kScreenWidth) row_ = column_ = -1;
}

std::string VtPresenter::Update(const ScreenImage& memory, const CursorPlace& cursor) {
  std::string out;
  for (const CellRun& run : shown_.Changes(memory)) {
    MoveTo(out, run.row, run.column);
    for (int k = 0; k < run.length; ++k) {
      const int i = 2 * (run.row * kScreenWidth + run.column + k);
      WriteCell(out, memory[i], memory[i + 1]);
    }
  }
  shown_.Showing(memory);
  if (cursor.visible) {
    MoveTo(out, cursor.row, cursor.column);
    if (cursor_shown_ != 1) out += "\x1b[?25h";
    cursor_shown_ = 1;
  } else {
    if (cursor_shown_ != 0) out += "\x1b[?25l";
    cursor_shown_ = 0;
  }
  return out;
}

}  // namespace veldor
