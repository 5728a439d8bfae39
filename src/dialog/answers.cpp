#include "dialog/answers.h"

#include <optional>

#include "dialog/fault.h"
#include "dialog/number_text.h"
#include "platform/console.h"
#include "platform/line_input.h"

namespace veldor {
namespace {

bool Separator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The first run of characters on the next line that holds one, cut to max characters.
std::string ReadNumberRun(std::size_t max) {
  for (;;) {
    const std::string line = ReadLine();
    std::size_t start = 0;
    while (start < line.size() && Separator(line[start])) ++start;
    if (start == line.size()) continue;
    std::size_t end = start;
    while (end < line.size() && !Separator(line[end])) ++end;
    return line.substr(start, std::min(end - start, max));
  }
}

}  // namespace

std::string ReadAnswer(std::size_t max) { return ReadLine().substr(0, max); }

Real ReadReal() {
  const std::optional<double> value = ParseRealNumber(ReadNumberRun(64));
  if (!value) ThrowFault(kFaultBadNumber);
  return Real(*value);
}

std::int32_t ReadInteger() {
  const std::optional<std::int32_t> value = ParseIntegerNumber(ReadNumberRun(32));
  if (!value) ThrowFault(kFaultBadNumber);
  return *value;
}

Real TextToReal(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  const std::optional<double> value = ParseRealNumber(text.substr(start));
  return value ? Real(*value) : Real(0.0);
}

void WriteFixed(Real value, int width, int decimals) { Write(FormatFixed(value.value(), width, decimals)); }

void WriteInteger(std::int64_t value) { Write(FormatInteger(value)); }

}  // namespace veldor
