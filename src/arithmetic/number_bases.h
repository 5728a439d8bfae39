// Writing a decimal whole number in another base (the item PŘEVODY MEZI SOUSTAVAMI).
#pragma once

#include <cstdint>
#include <string>

namespace veldor {

// The digits of n in the base (2–16), highest first, "A"–"F" for 10–15, "-" in front of
// a negative n.
std::string DigitsInBase(std::int16_t n, int base);

void BaseConversionCalc();

}  // namespace veldor
