/*
 * Works through a table of cases. ReadCaseAnswer reads the line that picks one; RunQuantityCase
 * takes the first case listing that answer, settles the way, then asks the values and writes the
 * result. An answer that fits no case or way ends it before any value is asked.
 */
#include "dialog/quantity_cases.h"

#include "dialog/name_list.h"
#include "dialog/offers.h"
#include "dialog/physics_dialog.h"
#include "dialog/questions.h"
#include "dialog/text_helpers.h"
#include "platform/console.h"

namespace veldor {
namespace {

const QuantityWay* ChooseWay(const QuantityCase& c) {
  if (c.sub_question.empty()) return &c.ways[0];
  Write(c.sub_question);
  std::vector<std::string> answers;
  for (const QuantityWay& way : c.ways) answers.emplace_back(way.answer);
  // Lives until the return, so the sub-answers are withdrawn before the first value is asked.
  const OfferedAnswers offer(answers, OfferedAs::kAnswer);
  const std::string answer = ReadLowerLine();
  for (const QuantityWay& way : c.ways) {
    if (answer == way.answer) return &way;
  }
  return nullptr;
}

}  // namespace

std::string ReadCaseAnswer(std::span<const QuantityCase> cases) {
  std::vector<std::string> names;
  for (const QuantityCase& c : cases) names.emplace_back(FirstWord(c.answers));
  const OfferedAnswers offer(names, OfferedAs::kAnswer);
  return ReadLowerLine();
}

bool RunQuantityCase(std::span<const QuantityCase> cases, std::string_view answer, int decimals, Real g) {
  for (const QuantityCase& c : cases) {
    if (!NameListHas(c.answers, answer)) continue;
    const QuantityWay* way = ChooseWay(c);
    if (way == nullptr) return false;
    std::array<Real, 2> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (!way->prompts[i].empty()) {
        // A value not asked for keeps the 0 of a default Real, and the formula still receives it.
        values[i] = AskReal(way->prompts[i]);
      }
    }
    WriteQuantity(c.result_text, way->formula(values[0], values[1], g), decimals, c.unit);
    return true;
  }
  return false;
}

}  // namespace veldor
