// Questions in the dialogs: the prompt written at the cursor, then the answer read from a
// fresh line. Asked again means the prompt written again where the pupil's Enter has left
// the cursor, and a new line read.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "dialog/real.h"
#include "platform/console.h"

namespace veldor {

// One number; a malformed one is fault 106, as with ReadReal and ReadInteger.
Real AskReal(std::string_view prompt);
std::int32_t AskInteger(std::string_view prompt);

// The prompt written and the answer read with `read` until `acceptable` holds for it,
// without a message; after a refused answer the refusal, when there is one, is written on
// a line of its own before the prompt comes again.
template <typename Read, typename Acceptable>
std::invoke_result_t<Read> AskUntil(std::string_view prompt, Read read, Acceptable acceptable,
                                    std::string_view refusal = {}) {
  for (;;) {
    Write(prompt);
    std::invoke_result_t<Read> answer = read();
    if (acceptable(answer)) return answer;
    if (!refusal.empty()) WriteLn(refusal);
  }
}

// A whole number asked until it lies in low..high. A typed number too large for the
// variable it goes into is simply out of range, never cut to fit.
std::int32_t AskInRange(std::string_view prompt, std::int32_t low, std::int32_t high,
                        std::string_view refusal = {});

}  // namespace veldor
