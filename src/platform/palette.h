// The PC's sixteen text colours on a screen that counts its colours in the ANSI order
// (a terminal's, curses', xterm.js's palette). The PC counts blue, green, cyan, red (1
// blue, 4 red); ANSI counts red, green, yellow, blue (1 red, 4 blue). Both put the bright
// forms of 0–7 at 8–15.
#pragma once

namespace veldor {

// The ANSI palette index (0–15) of a PC colour (0–15).
int PaletteIndex(int pc_colour);

}  // namespace veldor
