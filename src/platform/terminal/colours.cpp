#include "platform/terminal/colours.h"

#include "platform/palette.h"

namespace veldor {
namespace {

// How light each PC colour looks, for monochrome: which of text and background is the
// lighter one decides whether the cell is shown reversed.
constexpr int kLightness[16] = {0, 1, 4, 5, 2, 3, 6, 9, 7, 8, 11, 12, 10, 11, 14, 15};

}  // namespace

ColourDepth ChooseColourDepth(int colours, int pairs) {
  if (colours >= 16 && pairs >= 1 + 16 * 8) return ColourDepth::kSixteen;
  if (colours >= 8 && pairs >= 8 * 8) return ColourDepth::kEight;
  return ColourDepth::kNone;
}

// Curses numbers its eight colours in the ANSI order.
int CursesColour(int pc_colour) { return PaletteIndex(pc_colour & 7); }

CellStyle StyleOf(std::uint8_t attr, ColourDepth depth) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  CellStyle style{-1, -1, false, false, (attr & 0x80) != 0};
  switch (depth) {
    case ColourDepth::kSixteen:
      style.foreground = static_cast<short>(CursesColour(fg) + (fg >= 8 ? 8 : 0));
      style.background = static_cast<short>(CursesColour(bg));
      break;
    case ColourDepth::kEight:
      style.foreground = static_cast<short>(CursesColour(fg));
      style.background = static_cast<short>(CursesColour(bg));
      style.bold = fg >= 8;
      break;
    case ColourDepth::kNone:
      style.bold = fg >= 8;
      style.reverse = kLightness[bg] > kLightness[fg];
      break;
  }
  return style;
}

}  // namespace veldor
