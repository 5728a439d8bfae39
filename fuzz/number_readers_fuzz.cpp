// Feeds arbitrary texts to the number readers and arbitrary values to the fixed-point
// writer, and checks what must always hold: a parsed number is finite and a Real, its
// written form holds only a sign, digits and a point, reading that form back gives a value
// close to it, and a parsed whole number survives being written and read again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "dialog/answers.h"
#include "dialog/number_text.h"
#include "dialog/real.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool FixedChars(const std::string& text) {
  return text.find_first_not_of("-0123456789.") == std::string::npos;
}

void CheckFixed(double value, int decimals) {
  const std::string text = veldor::FormatFixed(value, 1, decimals);
  Check(!text.empty() && FixedChars(text));
  Check((text[0] == '-') == (value < 0));
  const std::size_t point = text.find('.');
  const int d = decimals > 11 ? 11 : decimals;
  Check(d == 0 ? point == std::string::npos : text.size() - point - 1 == static_cast<std::size_t>(d));
}

void CheckParsedReal(double value) {
  Check(std::isfinite(value) && std::fabs(value) <= veldor::kRealMax);
  Check(value == 0 || std::fabs(value) >= veldor::kRealMin);
  Check(!std::signbit(value) || value < 0);
  for (int decimals : {0, 1, 5, 11, 20}) CheckFixed(value, decimals);
  // 11 decimals, 11 significant digits: the form is the value within those digits.
  const std::optional<double> again = veldor::ParseRealNumber(veldor::FormatFixed(value, 1, 11));
  Check(again.has_value());
  Check(std::fabs(*again - value) <= 1e-11 + std::fabs(value) * 1e-10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<double> real = veldor::ParseRealNumber(text);
  if (real) CheckParsedReal(*real);

  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) start = text.size();
  const std::optional<double> after_blanks = veldor::ParseRealNumber(text.substr(start));
  Check(veldor::TextToReal(text).value() == (after_blanks ? *after_blanks : 0.0));

  const std::optional<std::int32_t> whole = veldor::ParseIntegerNumber(text);
  if (whole) Check(veldor::ParseIntegerNumber(veldor::FormatInteger(*whole)) == whole);

  // The bytes as a value, a width and decimals for the writer, scientific form included.
  if (size >= 10) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (value == 0 || (std::fabs(value) >= veldor::kRealMin && std::fabs(value) <= veldor::kRealMax)) {
      const int width = static_cast<std::int8_t>(data[8]);
      const int decimals = static_cast<std::int8_t>(data[9]) % 24;
      const std::string form = veldor::FormatFixed(value, width, decimals);
      Check(form.size() >= static_cast<std::size_t>(width < 0 ? 0 : width));
      const std::string bare = form.substr(form.find_first_not_of(' '));
      if (decimals >= 0) {
        CheckFixed(value, decimals);
        Check(bare == veldor::FormatFixed(value, 1, decimals));
      } else {
        Check(bare.find_first_not_of("-0123456789.E+") == std::string::npos);
        Check(std::fabs(*veldor::ParseRealNumber(bare) - value) <= std::fabs(value) * 0.06);
      }
    }
  }
  return 0;
}
