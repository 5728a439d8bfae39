// Several numbers typed on one line, read one after another: each read skips blanks and
// line ends before its number and leaves the rest of the line for the next read, so
// "20 4 12" answers three reads and an empty line makes a read wait for the next one.
// A calculator keeps one KeyboardLine while it asks; dropping it discards the rest.
// ReadReal and ReadInteger are the one-number form: a fresh line, its rest dropped.
#pragma once

#include <cstdint>
#include <string>

#include "dialog/real.h"

namespace veldor {

struct KeyboardLine {
  std::string text;     // the line last typed, code-page bytes
  std::size_t pos = 0;  // where the next read starts
};

// Malformed numbers are fault 106, as with ReadReal and ReadInteger.
Real ReadRealFrom(KeyboardLine& line);
std::int32_t ReadIntegerFrom(KeyboardLine& line);

// Forgets the rest of the line: the next read asks for a new one.
void DiscardLine(KeyboardLine& line);

// Whether a whole number fits the 16-bit variables of the angle and base calculators.
inline bool FitsInt16(std::int64_t n) { return n >= -32768 && n <= 32767; }

}  // namespace veldor
