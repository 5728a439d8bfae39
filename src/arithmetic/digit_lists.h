// The decimal digits of a whole number as a list, the way the worked division reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace veldor {

// Place 1 is the units digit; place 0 is unused. Ten places hold every 32-bit value.
inline constexpr int kDigitPlaces = 10;
using DigitList = std::array<std::uint8_t, kDigitPlaces + 1>;

struct SplitNumber {
  DigitList digits{};
  int count = 0;
};

// count: the number of decimal digits of n (0 for n <= 0); digits[1..count] its digits
// from the units up, the other places 0.
SplitNumber SplitDigits(std::int32_t n);

// The number whose digits are digits[hi], digits[hi - 1], … digits[lo], most significant
// first; hi >= lo.
std::int64_t DigitsValue(DigitList digits, int hi, int lo);

// The value of a text of one digit; 0 for anything else.
std::int16_t DigitValue(std::string_view s);

}  // namespace veldor
