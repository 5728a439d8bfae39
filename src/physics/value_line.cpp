/*
 * Reads three numbers that may share a line or be spread over several, by carrying the current
 * line and the position reached in it from one read to the next.
 */
#include "physics/value_line.h"

#include <optional>
#include <string>

#include "dialog/fault.h"
#include "dialog/number_text.h"
#include "platform/line_input.h"

namespace veldor {
namespace {

// A number is at most this long; the rest of a longer run is skipped.
constexpr std::size_t kNumberRunLimit = 64;

// The unsigned cast keeps bytes from 0x80 up from comparing as negative and so passing for
// separators.
bool Separator(char c) { return static_cast<unsigned char>(c) <= ' '; }

struct TypedLine {
  std::string text;
  std::size_t pos = 0;
};

Real ReadRealFrom(TypedLine& line) {
  for (;;) {
    while (line.pos < line.text.size() && Separator(line.text[line.pos])) ++line.pos;
    if (line.pos < line.text.size()) break;
    line = {ReadLine(), 0};
  }
  const std::size_t start = line.pos;
  while (line.pos < line.text.size() && !Separator(line.text[line.pos])) ++line.pos;
  // The position has already passed the whole run, so cutting the length leaves no tail for the
  // next number to pick up.
  const std::size_t length = std::min(line.pos - start, kNumberRunLimit);
  const std::optional<double> value = ParseRealNumber(std::string_view(line.text).substr(start, length));
  if (!value) ThrowFault(kFaultBadNumber);
  return Real(*value);
}

}  // namespace

std::array<Real, 3> ReadThreeReals() {
  TypedLine line;
  std::array<Real, 3> values;
  for (Real& value : values) value = ReadRealFrom(line);
  return values;
}

}  // namespace veldor
