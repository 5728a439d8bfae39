#include "dialog/three_value_cases.h"

#include "dialog/keyboard_line.h"
#include "dialog/offers.h"
#include "dialog/physics_dialog.h"
#include "platform/console.h"

namespace veldor {

std::string ReadCaseTarget(std::span<const ThreeValueCase> cases) {
  std::vector<std::string> targets;
  for (const ThreeValueCase& c : cases) targets.emplace_back(c.target);
  const OfferedAnswers offer(targets, OfferedAs::kAnswer);
  return ReadLowerFirstWord();
}

std::optional<CaseResult> RunThreeValueCase(std::span<const ThreeValueCase> cases, std::string_view target) {
  for (const ThreeValueCase& c : cases) {
    if (target != c.target) continue;
    Write(c.prompt);
    // Blanks and line ends separate the three; what follows the third is discarded. A
    // comma separates nothing: "2,1,100" is one malformed number.
    KeyboardLine line;
    const Real x = ReadRealFrom(line);
    const Real y = ReadRealFrom(line);
    const Real z = ReadRealFrom(line);
    return CaseResult{c.formula(x, y, z), c.unit};
  }
  return std::nullopt;
}

}  // namespace veldor
