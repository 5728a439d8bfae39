/*
 * Reads an angle as three whole numbers, repeating the prompt until they are acceptable, and
 * writes one with its unit signs.
 */
#include "arithmetic/angle_io.h"

#include "dialog/answers.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {

DmsAngle AskDmsAngle(KeyboardLine& line, std::string_view prompt, RestOfLine rest) {
  for (;;) {
    Write(prompt);
    const std::int32_t a = ReadIntegerFrom(line);
    const std::int32_t b = ReadIntegerFrom(line);
    const std::int32_t c = ReadIntegerFrom(line);
    // Discarding comes before the check, so leftovers of a refused answer cannot answer the
    // repeated question.
    if (rest == RestOfLine::kDiscard) DiscardLine(line);
    if (FitsInt16(a) && b >= 0 && b <= 59 && c >= 0 && c <= 59) {
      return {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(c)};
    }
  }
}

void WriteDms(std::int32_t degrees, std::int32_t minutes, std::int32_t seconds) {
  WriteInteger(degrees);
  Write("°"_cp);
  WriteInteger(minutes);
  Write("'"_cp);
  WriteInteger(seconds);
  Write("\""_cp);
}

}  // namespace veldor
