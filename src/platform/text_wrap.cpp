#include "platform/text_wrap.h"

#include <algorithm>

namespace veldor {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

// The text with each no-break space as the plain blank it looks like, which every screen
// and locale has.
std::string WithPlainBlanks(std::string_view utf8) {
  std::string shown;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t next = std::min(utf8.find(kNoBreakSpace, at), utf8.size());
    shown.append(utf8.substr(at, next - at));
    if (next == utf8.size()) break;
    shown += ' ';
    at = next + kNoBreakSpace.size();
  }
  return shown;
}

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset after the first `cells` characters of the text (or its end).
std::size_t OffsetOfCell(std::string_view utf8, int cells) {
  std::size_t i = 0;
  for (int n = 0; i < utf8.size(); ++i) {
    // Stops at the lead byte of the character after the counted ones, so a cut never splits a
    // character: 6 cells of "příliš malé" give offset 9, the blank.
    if (!ContinuationByte(utf8[i]) && n++ == cells) break;
  }
  return i;
}

}  // namespace

int TextWidth(std::string_view utf8) {
  int width = 0;
  for (char c : utf8) width += ContinuationByte(c) ? 0 : 1;
  return width;
}

std::vector<std::string_view> WrapAtBlanks(std::string_view utf8, int width) {
  std::vector<std::string_view> rows;
  // With no width the offset below would be 0, nothing would be removed and the loop would not
  // end.
  if (width < 1) return rows;
  while (!utf8.empty()) {
    if (TextWidth(utf8) <= width) {
      rows.push_back(utf8);
      break;
    }
    const std::size_t full = OffsetOfCell(utf8, width);
    // The last blank that leaves the row no wider than the width: the one within the row,
    // or the one right after it.
    const std::size_t blank = utf8.rfind(' ', full);
    // A blank at offset 0 would make an empty row, so it counts as none and the row is cut where
    // it is full.
    const bool at_blank = blank != std::string_view::npos && blank > 0;
    rows.push_back(utf8.substr(0, at_blank ? blank : full));
    utf8.remove_prefix(at_blank ? blank + 1 : full);
  }
  return rows;
}

std::vector<PlacedRow> PlaceTooSmallMessage(int columns, int rows, std::string_view message) {
  const std::vector<std::string_view> wrapped = WrapAtBlanks(message, columns);
  std::vector<PlacedRow> placed;
  int row = std::max(0, (rows - static_cast<int>(wrapped.size())) / 2);
  for (const std::string_view text : wrapped) {
    if (row >= rows) break;
    placed.push_back({row++, (columns - TextWidth(text)) / 2, WithPlainBlanks(text)});
  }
  return placed;
}

}  // namespace veldor
