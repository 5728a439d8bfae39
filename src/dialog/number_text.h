// Numbers as text: the syntax the user types them in, and the forms they are written in.
// Pure functions on code-page byte strings; the dialog readers and writers use them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldor {

// One number in the real syntax: an optional sign, digits with an optional point and
// digits (or a point and digits, or a lone point, which is 0), then optionally E or e, a
// sign and digits. The power of ten from the exponent and the decimals must lie within
// -63..63 and the value inside the Real range. Nothing when the text is not exactly that.
std::optional<double> ParseRealNumber(std::string_view text);

// One number in the whole-number syntax: an optional sign, then decimal digits within the
// 32-bit range, or $ and hexadecimal digits using at most 32 bits ($FFFFFFFF is -1).
std::optional<std::int32_t> ParseIntegerNumber(std::string_view text);

// Fixed-point text of a value: at most 11 decimals and 11 significant digits, positions
// beyond them written as 0, "-" for a negative value even when it rounds to zero, padded
// with blanks in front to the width. Negative decimals give the scientific form.
std::string FormatFixed(double value, int width, int decimals);

// Decimal digits with "-" in front of a negative value.
std::string FormatInteger(std::int64_t value);

}  // namespace veldor
