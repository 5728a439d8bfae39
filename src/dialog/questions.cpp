/*
 * Writes each prompt before reading its answer; the range question passes ReadInteger and a test
 * including both ends to AskUntil, which does the repeating.
 */
#include "dialog/questions.h"

#include "dialog/answers.h"

namespace veldor {

Real AskReal(std::string_view prompt) {
  Write(prompt);
  return ReadReal();
}

std::int32_t AskInteger(std::string_view prompt) {
  Write(prompt);
  return ReadInteger();
}

std::int32_t AskInRange(std::string_view prompt, std::int32_t low, std::int32_t high,
                        std::string_view refusal) {
  return AskUntil(
      prompt, ReadInteger, [=](std::int32_t n) { return n >= low && n <= high; }, refusal);
}

}  // namespace veldor
