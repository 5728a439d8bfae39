/*
 * Finds the row for a target, asks for its three values and applies its formula.
 */
#include "physics/three_value_cases.h"

#include "physics/value_line.h"
#include "platform/console.h"

namespace veldor {

std::optional<CaseResult> RunThreeValueCase(std::span<const ThreeValueCase> cases, std::string_view target) {
  for (const ThreeValueCase& c : cases) {
    if (target != c.target) continue;
    Write(c.prompt);
    const auto [x, y, z] = ReadThreeReals();
    return CaseResult{c.formula(x, y, z), c.unit};
  }
  // No row matched, so nothing was asked or read.
  return std::nullopt;
}

}  // namespace veldor
