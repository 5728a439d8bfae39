// The dialogs that ask which quantity to compute and then its values one per line (motion,
// density), as a table of cases: the answers that select a case, an optional sub-question
// that picks one of two ways, the prompts of the way, its formula and the result text.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "dialog/real.h"

namespace veldor {

struct QuantityWay {
  std::string_view answer = {};             // the sub-answer that picks it; "" without a sub-question
  std::array<std::string_view, 2> prompts;  // each followed by ReadReal; "" asks nothing (value 0)
  Real (*formula)(Real x, Real y, Real g);  // x, y in the order asked; g the gravity of free fall
};

struct QuantityCase {
  std::string_view answers;            // blank-separated whole lower-cased answers that select it
  std::string_view sub_question = {};  // "" when the case has one way
  QuantityWay ways[2];                 // the second only with a sub-question
  std::string_view result_text;
  std::string_view unit;
};

// The lower-cased line that answers which quantity to compute, the cases' first names
// offered meanwhile.
std::string ReadCaseAnswer(std::span<const QuantityCase> cases);

// Runs the case the answer selects and writes its result with the decimals. False when no
// case has the answer, or when the sub-answer picks neither way: nothing is computed then,
// so no result row shows a value that was never worked out.
bool RunQuantityCase(std::span<const QuantityCase> cases, std::string_view answer, int decimals, Real g = 0);

}  // namespace veldor
