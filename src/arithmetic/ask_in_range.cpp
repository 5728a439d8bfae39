/*
 * Repeats the prompt and the read until the number lies between both limits, which are themselves
 * accepted.
 */
#include "arithmetic/ask_in_range.h"

#include "dialog/answers.h"
#include "platform/console.h"

namespace veldor {

std::int32_t AskInRange(std::string_view prompt, std::int32_t low, std::int32_t high) {
  for (;;) {
    Write(prompt);
    const std::int32_t value = ReadInteger();
    if (value >= low && value <= high) return value;
  }
}

}  // namespace veldor
