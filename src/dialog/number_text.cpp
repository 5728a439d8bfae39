#include "dialog/number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <string>

#include "dialog/real.h"

namespace veldor {
namespace {

constexpr int kPowerLimit = 63;         // |power of ten| a typed real may carry
constexpr int kShownDigits = 11;        // significant digits written at most
constexpr int kMaxDecimals = 11;        // decimals written at most
constexpr std::int64_t kExponentCap = 1000000;  // beyond any power we accept; stops overflow

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value's first 12 significant digits, rounded, and the power of ten of the first one.
// Zero gives twelve zeros and power 0.
struct Expansion {
  std::string digits;
  int power = 0;
};

// Old C++ libraries (libc++ before 14, the browser build's) have no floating-point
// to_chars and from_chars; there the C library's conversions stand in, which write and
// read the locale's decimal point.

// d.ddddddddddde±xx (the point as the locale has it where snprintf writes it).
std::string ScientificText(double magnitude) {
  char buffer[64];
#ifdef __cpp_lib_to_chars
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 11).ptr};
#else
  const int n = std::snprintf(buffer, sizeof buffer, "%.11e", magnitude);
  return {buffer, static_cast<std::size_t>(n)};
#endif
}

// A plain decimal number read correctly rounded; nothing when it is beyond every double.
std::optional<double> ReadDecimal(std::string_view digits) {
  double value = 0;
#ifdef __cpp_lib_to_chars
  const std::from_chars_result r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size()) return std::nullopt;
#else
  std::string text(digits);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, std::localeconv()->decimal_point);
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
#endif
  return value;
}

Expansion ExpandTo12Digits(double magnitude) {
  // What %.11e gives, independent of the locale: the digits around the point, then the
  // power after the e.
  const std::string text = ScientificText(magnitude);
  const std::size_t e_at = text.find('e');
  Expansion e;
  for (std::size_t i = 0; i < e_at; ++i) {
    if (IsDigit(text[i])) e.digits.push_back(text[i]);
  }
  std::from_chars(text.data() + e_at + 2, text.data() + text.size(), e.power);
  if (text[e_at + 1] == '-') e.power = -e.power;
  return e;
}

// Keeps the first `keep` digits of an expansion (0 or more), rounded half up from the next
// one. When every kept digit was 9, or none was kept and the next is 5 or more, the carry
// adds a leading digit: `power` then grows by one, so the digits still start at `power`.
std::string RoundDigits(const Expansion& e, int keep, int& power) {
  std::string kept = e.digits.substr(0, static_cast<std::size_t>(keep));
  if (e.digits[static_cast<std::size_t>(keep)] < '5') return kept;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return kept;
    }
    *it = '0';
  }
  ++power;
  return "1" + kept;
}

std::string PadFront(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

// A blank or "-", one digit, ".", the further digits, "E", a sign and (at least) two
// exponent digits.
std::string FormatScientific(double value, int width) {
  const int significant = std::min(width <= 8 ? 2 : width - 6, kShownDigits);
  std::string text = value < 0 ? "-" : " ";
  Expansion e = ExpandTo12Digits(std::fabs(value));
  int power = e.power;
  std::string digits = RoundDigits(e, significant, power);
  digits.resize(static_cast<std::size_t>(significant));  // a carry leaves 1 and zeros
  text += digits[0];
  text += '.';
  text.append(digits, 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", power < 0 ? '-' : '+', std::abs(power));
  text += exponent;
  return PadFront(std::move(text), width);
}

}  // namespace

std::optional<double> ParseRealNumber(std::string_view text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '+' || at(i) == '-') ++i;
  const std::size_t mantissa_start = i;
  while (IsDigit(at(i))) ++i;
  const std::size_t whole_digits = i - mantissa_start;
  std::size_t decimals = 0;
  bool point = false;
  if (at(i) == '.') {
    point = true;
    ++i;
    while (IsDigit(at(i))) ++i, ++decimals;
  }
  if (whole_digits == 0 && !point) return std::nullopt;  // no digit and no point
  std::int64_t exponent = 0;
  if (at(i) == 'E' || at(i) == 'e') {
    ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') negative = at(i++) == '-';
    if (!IsDigit(at(i))) return std::nullopt;
    while (IsDigit(at(i))) {
      exponent = std::min(exponent * 10 + (at(i) - '0'), kExponentCap);
      ++i;
    }
    if (negative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  const std::int64_t power = exponent - static_cast<std::int64_t>(std::min<std::size_t>(decimals, kExponentCap));
  if (power < -kPowerLimit || power > kPowerLimit) return std::nullopt;
  if (whole_digits == 0 && decimals == 0) return 0.0;  // a lone point, signed or not
  // The text is now known to be a plain decimal number, read correctly rounded (0.1 is
  // the double nearest to a tenth, as the pupil means it) and independent of the locale,
  // without its "+".
  const std::optional<double> read = ReadDecimal(text.substr(text[0] == '+' ? 1 : 0));
  if (!read) return std::nullopt;
  const double value = *read;
  if (!(std::fabs(value) <= kRealMax)) return std::nullopt;
  if (std::fabs(value) < kRealMin) return 0.0;  // too small for a Real: 0, as in arithmetic
  return value;
}

std::optional<std::int32_t> ParseIntegerNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  if (i < text.size() && text[i] == '$') {
    // Hexadecimal digits give the 32 bits of the number; the sign is applied after.
    if (++i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
      if (value > 0xFFFFFFFFLL) return std::nullopt;
    }
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  } else {
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      value = value * 10 + (text[i] - '0');
      if (value > 2147483648LL) return std::nullopt;
    }
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string FormatFixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return PadFront(std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF", width);
  if (decimals < 0) return FormatScientific(value, width);
  const int d = std::min(decimals, kMaxDecimals);

  // Digits from power 10^power downwards, rounded at the d-th decimal, but after the 11th
  // significant digit at the latest. Keeping fewer than none means the value lies below half
  // a unit of the last decimal.
  const Expansion e = ExpandTo12Digits(std::fabs(value));
  int power = e.power;
  std::string digits;
  if (value != 0) {
    const int keep = std::min(e.power + d + 1, kShownDigits);
    if (keep >= 0) digits = RoundDigits(e, keep, power);
  }
  // digits[k] stands at 10^(power - k); every other position is 0.
  const auto digit_at = [&](int position) {
    const int k = power - position;
    return k >= 0 && k < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(k)] : '0';
  };

  std::string text = value < 0 ? "-" : "";
  const int top = digits.empty() ? 0 : std::max(power, 0);
  for (int position = top; position >= 0; --position) text += digit_at(position);
  if (d > 0) {
    text += '.';
    for (int position = -1; position >= -d; --position) text += digit_at(position);
  }
  return PadFront(std::move(text), width);
}

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

}  // namespace veldor
