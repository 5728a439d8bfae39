/*
 * Splits whole numbers into decimal digits and joins digits back into numbers.
 */
#include "arithmetic/digit_lists.h"

#include <charconv>

namespace veldor {

SplitNumber SplitDigits(std::int32_t n) {
  SplitNumber split;
  // 407 stores 7, 0, 4 in places 1 to 3.
  while (n > 0) {
    ++split.count;
    split.digits[split.count] = static_cast<std::uint8_t>(n % 10);
    n /= 10;
  }
  return split;
}

std::int64_t DigitsValue(DigitList digits, int hi, int lo) {
  std::int64_t value = digits[hi];
  for (int i = hi - 1; i >= lo; --i) value = value * 10 + digits[i];
  return value;
}

std::int16_t DigitValue(std::string_view s) {
  std::int16_t value = 0;
  // Without a leading number, from_chars leaves value at 0.
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

}  // namespace veldor
