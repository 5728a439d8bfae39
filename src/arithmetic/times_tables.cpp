/*
 * Fills two dialog windows with products, placing each by the column of its last digit so that the
 * columns line up, then waits for a key.
 */
#include "arithmetic/times_tables.h"

#include <string_view>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kMultipliers = "  1   2   3   4   5   6   7   8   9  10"_cp;

// Writes the product right-aligned so that its last digit stands in the given column.
void WriteProductEndingAt(int column, int row, int product) {
  if (product >= 100) {
    GotoXY(column - 2, row);
  } else if (product >= 10) {
    GotoXY(column - 1, row);
  } else {
    // A single digit starts one column early with a blank, so it covers two cells like a two-digit
    // product.
    GotoXY(column - 1, row);
    Write(" "_cp);
  }
  WriteInteger(product);
}

}  // namespace

void SmallTimesTableCalc() {
  OpenCalculatorDialog(21, 8, 59, 17);
  CursorOff();
  for (int i = 1; i <= 10; ++i) {
    // The last digit of 1 lands in column 2 and that of 100 in column 38 of 39.
    for (int j = 1; j <= 10; ++j) WriteProductEndingAt(4 * j - 2, i, i * j);
  }
  FinishCalculatorDialog();
}

void LargeTimesTableCalc() {
  OpenCalculatorDialog(20, 7, 59, 17);
  CursorOff();
  Write(kMultipliers);
  for (int i = 11; i <= 20; ++i) {
    // Rows 11 to 20 go to window rows 2 to 11, below the heading.
    for (int j = 1; j <= 10; ++j) WriteProductEndingAt(4 * j - 1, i - 9, i * j);
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
