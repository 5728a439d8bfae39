/*
 * Shows a fixed table of number sets in the calculator dialog, without asking or calculating
 * anything.
 */
#include "arithmetic/number_sets.h"

#include <array>
#include <string_view>

#include "arithmetic/text_rows.h"
#include "dialog/dialog_window.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

// From the second row on, each set lists the one above it among its elements, so the order
// matters.
constexpr std::array<std::string_view, 5> kSets = {
    " Přirozená čísla  - N={1;2;3;...nekonečno}"_cp,
    " Celá čísla       - Z={-nekonečno....-2;-1;0;N}"_cp,
    " Racionální čísla - Q={¼;0,5;Z}"_cp,
    " Reálná čísla     - R={π;√2;Q}"_cp,
    " Komplexní čísla  - C={R;√-2}"_cp,
};

}  // namespace

void NumberSetsCalc() {
  OpenCalculatorDialog();
  WriteRows(kSets);
  FinishCalculatorDialog();
}

}  // namespace veldor
