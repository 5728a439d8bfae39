// Numbers as text: the syntax the user types them in, and the forms they are written in.
// Pure functions on code-page byte strings; the dialog readers and writers use them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldor {

// One number in the real syntax: an optional sign, digits with an optional point and
// digits (or a point and digits, or a lone point, signed or not, which is 0), then
// optionally E or e, a sign and digits. The power of ten from the exponent less the count
// of decimals must lie within -63..63 and the value at most kRealMax; a value below
// kRealMin reads as 0, as a tiny result does in arithmetic. Zero is never negative.
// Nothing when the text is not exactly such a number ("1,5", "12abc", " 1", "1e64").
std::optional<double> ParseRealNumber(std::string_view text);

// One number in the whole-number syntax: an optional sign, then decimal digits within the
// 32-bit range, or $ and hexadecimal digits using at most 32 bits ($FFFFFFFF is -1). A sign
// before $ negates those 32 bits (-$1F is -31); -$80000000, whose negation does not fit,
// is refused like any other number out of range.
std::optional<std::int32_t> ParseIntegerNumber(std::string_view text);

// Fixed-point text of a value. With decimals d >= 0 (at most 11 count): the value rounded
// to 12 significant digits, then half up to d decimals but at the 11th significant digit at
// the latest (a carry may add a digit), positions beyond written as 0; "-" for a value
// below 0 even when it rounds to zero; "0" for an empty whole part; "." and d digits when
// d > 0. With decimals < 0 the scientific form " d.dE+xx" ("-" for a negative value) with
// 2 significant digits up to width 8, width - 6 beyond, at most 11. Both are padded with
// blanks in front to the width.
std::string FormatFixed(double value, int width, int decimals);

// Decimal digits with "-" in front of a negative value.
std::string FormatInteger(std::int64_t value);

}  // namespace veldor
