// The program's 80 × 25 cells read back from a terminal as a PC would show them, so that
// the terminal build and the Windows build under wine compare cell by cell: the character,
// the text and background colours (the terminal's palette numbers 0–15, in its own order),
// and the cursor.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "pty_terminal.h"

namespace veldor::e2e {

struct PcCell {
  std::string text;  // UTF-8
  int foreground;
  int background;
  bool operator==(const PcCell&) const = default;
};

struct PcScreen {
  std::vector<PcCell> cells;  // row by row
  bool cursor_visible;
  int cursor_column;  // 1-based where the cursor is visible, 0 where it is hidden
  int cursor_row;
  bool operator==(const PcScreen&) const = default;
};

// The two builds write the same attribute byte differently, for reasons outside the
// program, and both are read back into the byte's colours:
// - wine's console writes light grey text and a black background (its own defaults) as
//   the terminal's default colours: a default colour reads as 7 or 0;
// - bit 7 is a bright background on a Windows console and blinking in the terminal build
//   (a terminal has no bright backgrounds to spare there): blinking adds 8 to the
//   background.
PcScreen ReadPcScreen(const PtyTerminal& terminal);

// The cells in which two screens differ (at most a few, then how many more), with the
// text of both; empty when they are the same.
std::string Differences(const PcScreen& expected, const PcScreen& actual);

// Reads until the terminal shows the screen given while the program waits for a key; false
// after the limit.
bool WaitForPcScreen(PtyTerminal& terminal, const PcScreen& expected, std::chrono::milliseconds limit);

}  // namespace veldor::e2e
