// Breaking a plain message into rows that fit a width, for the texts a host shows outside
// the 80 × 25 screen: the message for a terminal or console too small for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldor {

// The width of a UTF-8 text in cells: one per character.
int TextWidth(std::string_view utf8);

// The text as rows of at most the width, broken at blanks; the blank at a break is left
// out. A no-break space (U+00A0) is no place to break. A word longer than the width is cut
// where the row is full.
std::vector<std::string_view> WrapAtBlanks(std::string_view utf8, int width);

// A row of a message placed on a screen, 0-based.
struct PlacedRow {
  int row;
  int column;
  std::string text;  // a no-break space as a blank
  bool operator==(const PlacedRow&) const = default;
};

// A host's message (UTF-8) shown instead of the screen while the host's screen is smaller
// than 80 × 25, for a screen of the given size: broken at blanks, centred, only the rows
// that fit. No-break spaces (U+00A0) keep "80 × 25" on one row and are shown as blanks.
std::vector<PlacedRow> PlaceTooSmallMessage(int columns, int rows, std::string_view message);

}  // namespace veldor
