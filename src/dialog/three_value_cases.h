// The lever and the vessels: a target word picks a case, whose three values are typed
// together on one line and go into its formula.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialog/real.h"

namespace veldor {

struct ThreeValueCase {
  std::string_view target;  // the first word of the lower-cased answer
  std::string_view prompt;
  Real (*formula)(Real x, Real y, Real z);  // the three values in the order asked
  std::string_view unit;                    // the result's unit text, where the dialog writes one
};

struct CaseResult {
  Real value;
  std::string_view unit;
};

// The first word of the lower-cased line that answers which case, the cases' targets
// offered meanwhile.
std::string ReadCaseTarget(std::span<const ThreeValueCase> cases);

// Asks the selected case's values and computes; nothing when no case has the target.
std::optional<CaseResult> RunThreeValueCase(std::span<const ThreeValueCase> cases, std::string_view target);

}  // namespace veldor
