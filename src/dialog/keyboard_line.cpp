#include "dialog/keyboard_line.h"

#include <algorithm>
#include <optional>

#include "dialog/fault.h"
#include "dialog/number_text.h"
#include "platform/line_input.h"

namespace veldor {
namespace {

bool Separator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The next run of non-separators, reading new lines while the current one has none; a run
// longer than max is cut.
std::string NextRun(KeyboardLine& line, std::size_t max) {
  for (;;) {
    while (line.pos < line.text.size() && Separator(line.text[line.pos])) ++line.pos;
    if (line.pos < line.text.size()) break;
    line.text = ReadLine();
    line.pos = 0;
  }
  const std::size_t start = line.pos;
  while (line.pos < line.text.size() && !Separator(line.text[line.pos])) ++line.pos;
  return line.text.substr(start, std::min(line.pos - start, max));
}

}  // namespace

Real ReadRealFrom(KeyboardLine& line) {
  const std::optional<double> value = ParseRealNumber(NextRun(line, 64));
  if (!value) ThrowFault(kFaultBadNumber);
  return Real(*value);
}

std::int32_t ReadIntegerFrom(KeyboardLine& line) {
  const std::optional<std::int32_t> value = ParseIntegerNumber(NextRun(line, 32));
  if (!value) ThrowFault(kFaultBadNumber);
  return *value;
}

void DiscardLine(KeyboardLine& line) {
  line.text.clear();
  line.pos = 0;
}

}  // namespace veldor
