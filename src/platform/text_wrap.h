// Breaking a plain message into rows that fit a width, for the texts the terminal shows
// outside the 80 × 25 screen (the message for a terminal too small for it).
#pragma once

#include <string_view>
#include <vector>

namespace veldor {

// The width of a UTF-8 text in cells: one per character.
int TextWidth(std::string_view utf8);

// The text as rows of at most the width, broken at blanks; the blank at a break is left
// out. A word longer than the width is cut where the row is full.
std::vector<std::string_view> WrapAtBlanks(std::string_view utf8, int width);

}  // namespace veldor
