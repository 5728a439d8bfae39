// Angles in whole degrees, minutes and seconds as the angle calculators ask for them and
// write them: three numbers typed "20 4 12", written 20°4'12".
#pragma once

#include <cstdint>
#include <string_view>

#include "dialog/keyboard_line.h"

namespace veldor {

struct DmsAngle {
  std::int16_t degrees = 0, minutes = 0, seconds = 0;
};

// What becomes of the numbers typed after the third one.
enum class RestOfLine { kKeep, kDiscard };

// Asks the question until the minutes and the seconds lie in 0…59 and the degrees fit
// their 16 bits. With kKeep what was typed after the third number stays in the line for
// the next read; with kDiscard each answer ends its line.
DmsAngle AskDmsAngle(KeyboardLine& line, std::string_view prompt, RestOfLine rest);

// Writes a°b'c" with the numbers as whole numbers without blanks.
void WriteDms(std::int32_t degrees, std::int32_t minutes, std::int32_t seconds);

}  // namespace veldor
