#include "pc_screen.h"

#include <sstream>
#include <string>
#include <utility>

namespace veldor::e2e {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
constexpr int kShownDifferences = 8;

std::string Text(const PcScreen& screen) {
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) text += screen.cells[row * kColumns + column].text;
    text += '\n';
  }
  return text;
}

}  // namespace

PcScreen ReadPcScreen(const PtyTerminal& terminal) {
  const bool visible = terminal.CursorVisible();
  const auto [column, row] = visible ? terminal.CursorPosition() : std::pair{0, 0};
  PcScreen screen{{}, visible, column, row};
  screen.cells.reserve(kColumns * kRows);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const CellColours colours = terminal.Colours(column, row);
      PcCell cell{terminal.RowPart(row, column, column), colours.foreground, colours.background};
      if (cell.foreground < 0) cell.foreground = kLightGrey;
      if (cell.background < 0) cell.background = kBlack;
      if (terminal.Blinks(column, row)) cell.background += 8;
      screen.cells.push_back(cell);
    }
  }
  return screen;
}

std::string Differences(const PcScreen& expected, const PcScreen& actual) {
  if (expected == actual) return "";
  std::ostringstream out;
  const auto cursor = [](const PcScreen& screen) {
    if (!screen.cursor_visible) return std::string("hidden");
    return "at row " + std::to_string(screen.cursor_row) + ", column " + std::to_string(screen.cursor_column);
  };
  if (cursor(expected) != cursor(actual)) out << "the cursor is " << cursor(actual) << " instead of " << cursor(expected) << "\n";
  int differing = 0;
  for (std::size_t k = 0; k < expected.cells.size() && k < actual.cells.size(); ++k) {
    const PcCell& want = expected.cells[k];
    const PcCell& got = actual.cells[k];
    if (want == got) continue;
    if (++differing > kShownDifferences) continue;
    out << "row " << k / kColumns + 1 << ", column " << k % kColumns + 1 << ": \"" << got.text << "\" "
        << got.foreground << " on " << got.background << " instead of \"" << want.text << "\" "
        << want.foreground << " on " << want.background << "\n";
  }
  if (differing > kShownDifferences) out << "and " << differing - kShownDifferences << " cells more\n";
  out << "expected:\n" << Text(expected) << "shown:\n" << Text(actual);
  return out.str();
}

bool WaitForPcScreen(PtyTerminal& terminal, const PcScreen& expected, std::chrono::milliseconds limit) {
  // wine draws a screen more than once (the console blanked row by row, then drawn again),
  // so a match on the way counts only while the program waits for a key, and still holds
  // once all it wrote by then is read. Its waits are told less surely than the terminal
  // build's: wine's server, outside the terminal's job, may still be at work.
  return terminal.WaitFor([&] {
    if (ReadPcScreen(terminal) != expected || !terminal.WaitsForKey()) return false;
    terminal.Pump();
    return ReadPcScreen(terminal) == expected;
  }, limit);
}

}  // namespace veldor::e2e
