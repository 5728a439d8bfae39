/*
 * Turns typed lines into text or numbers, and writes numbers at the cursor. ReadReal and
 * ReadInteger throw a fault on malformed input, while TextToReal turns it into 0.
 */
#include "dialog/answers.h"

#include <optional>

#include "dialog/keyboard_line.h"
#include "dialog/number_text.h"
#include "platform/console.h"
#include "platform/line_input.h"

namespace veldor {

std::string ReadAnswer(std::size_t max) { return ReadLine().substr(0, max); }

// Each read starts on a fresh line and drops what is left of it.
Real ReadReal() {
  // The line is local, so typing 3 4 yields 3 and the 4 is gone on return.
  KeyboardLine line;
  return ReadRealFrom(line);
}

std::int32_t ReadInteger() {
  KeyboardLine line;
  return ReadIntegerFrom(line);
}

Real TextToReal(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  // Trailing blanks are not stripped and fail the parse.
  const std::optional<double> value = ParseRealNumber(text.substr(start));
  return value ? Real(*value) : Real(0.0);
}

void WriteFixed(Real value, int width, int decimals) { Write(FormatFixed(value.value(), width, decimals)); }

void WriteInteger(std::int64_t value) { Write(FormatInteger(value)); }

}  // namespace veldor
