// How the PC's text attributes become the terminal's colours and video attributes, for the
// colours the terminal has: 16 colours for each of the 16 × 8 combinations, 8 colours with
// bold standing for the bright text colours, or none at all.
#pragma once

#include <cstdint>

namespace veldor {

enum class ColourDepth {
  kSixteen,  // colours 0–15 (and room for 128 pairs): every attribute exactly
  kEight,    // colours 0–7 (and room for 64 pairs): text colours 8–15 as their base colour in bold
  kNone,     // monochrome: bold for bright text, reverse where the background outshines it
};

// The depth that fits a terminal with the given numbers of colours and colour pairs, as
// its terminfo entry counts them (0 when it has no colours).
ColourDepth ChooseColourDepth(int colours, int pairs);

// Curses' colour number of a PC colour 0–7: the PC counts blue, green, cyan, red; curses
// red, green, yellow, blue.
int CursesColour(int pc_colour);

struct CellStyle {
  short foreground;     // the terminal's colour numbers, in curses' order; -1 in monochrome
  short background;
  bool bold;            // bright text colour shown as bold
  bool reverse;         // monochrome: background brighter than the text
  bool blink;           // the attribute's blink bit
};

CellStyle StyleOf(std::uint8_t attr, ColourDepth depth);

}  // namespace veldor
