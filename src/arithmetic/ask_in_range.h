// The whole-number question most calculators here ask: the prompt and the read repeated
// until the answer lies in the range, without a message. A typed number too large for the
// variable it goes into is simply out of range, never cut to fit.
#pragma once

#include <cstdint>
#include <string_view>

namespace veldor {

std::int32_t AskInRange(std::string_view prompt, std::int32_t low, std::int32_t high);

}  // namespace veldor
