#include "dialog/number_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace veldor {

// First cut, to be replaced by the exact readers and writers.
std::optional<double> ParseRealNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (*end != '\0') return std::nullopt;
  return v;
}

std::optional<std::int32_t> ParseIntegerNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string s(text);
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0') return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::string FormatFixed(double value, int /*width*/, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
  return buffer;
}

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

}  // namespace veldor
