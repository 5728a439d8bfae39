/*
 * Shows a fixed table of seven rows in a dialog window that is exactly seven rows high, 9 to 15,
 * with the cursor hidden, until a key is pressed.
 */
#include "arithmetic/roman_numerals.h"

#include <array>
#include <string_view>

#include "arithmetic/text_rows.h"
#include "dialog/dialog_window.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::array<std::string_view, 7> kNumerals = {
    "    1...I"_cp, "    5...V"_cp, "   10...X"_cp, "   50...L"_cp,
    "  100...C"_cp, "  500...D"_cp, " 1000...M"_cp,
};

}  // namespace

void RomanNumeralsCalc() {
  OpenCalculatorDialog(35, 9, 44, 15);
  CursorOff();
  WriteRows(kNumerals);
  FinishCalculatorDialog();
}

}  // namespace veldor
