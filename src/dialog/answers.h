// Reading answers and numbers from the keyboard line, and writing numbers, in the dialogs.
// Every read takes a fresh line and discards what is left of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dialog/real.h"

namespace veldor {

// Up to max characters of a typed line (code-page bytes); an empty line gives "".
std::string ReadAnswer(std::size_t max);

// The first number typed: blanks, control characters and empty lines before it are
// skipped, the rest of its line is discarded. A malformed number is fault 106.
Real ReadReal();
std::int32_t ReadInteger();

// A whole text as a Real: leading blanks skipped, then exactly one number; any other text
// gives 0 (no fault).
Real TextToReal(std::string_view text);

// Writes at the cursor.
void WriteFixed(Real value, int width, int decimals);
void WriteInteger(std::int64_t value);

}  // namespace veldor
