// The values of the seven Roman numerals (the item ŘÍMSKÉ ČÍSLICE).
#pragma once

namespace veldor {

void RomanNumeralsCalc();

}  // namespace veldor
