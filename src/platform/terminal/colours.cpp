#include "platform/terminal/colours.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/palette.h"

namespace veldor {
namespace {

// How light each PC colour looks, for monochrome: which of text and background is the
// lighter one decides whether the cell is shown reversed.
constexpr int kLightness[16] = {0, 1, 4, 5, 2, 3, 6, 9, 7, 8, 11, 12, 10, 11, 14, 15};

// 16-colour pairs are 1 + background × 16 + text; pair 0 is the terminal's own default and
// is left alone. 8-colour pairs are background × 8 + text, with pair 0 (black on black)
// made black on black by assume_default_colors.
short PairOf(int fg, int bg, ColourDepth depth) {
  if (depth == ColourDepth::kSixteen) return static_cast<short>(1 + bg * 16 + fg);
  return static_cast<short>(bg * 8 + (fg & 7));
}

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
  CellStyle style{0, false, false, (attr & 0x80) != 0};
  switch (depth) {
    case ColourDepth::kSixteen:
      style.pair = PairOf(fg, bg, depth);
      break;
    case ColourDepth::kEight:
      style.pair = PairOf(fg, bg, depth);
      style.bold = fg >= 8;
      break;
    case ColourDepth::kNone:
      style.bold = fg >= 8;
      style.reverse = kLightness[bg] > kLightness[fg];
      break;
  }
  return style;
}

void InitColourPairs(ColourDepth depth) {
  if (depth == ColourDepth::kNone) return;
  const int text_colours = depth == ColourDepth::kSixteen ? 16 : 8;
  if (depth == ColourDepth::kEight) assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < text_colours; ++fg) {
      const short pair = PairOf(fg, bg, depth);
      if (pair == 0) continue;
      const int curses_fg = CursesColour(fg) + (fg >= 8 ? 8 : 0);
      init_pair(pair, static_cast<short>(curses_fg), static_cast<short>(CursesColour(bg)));
    }
  }
}

}  // namespace veldor
