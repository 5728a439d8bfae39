/*
 * Solves X · Y = 100 · B for whichever percentage the pupil picks; each table row pairs two
 * questions with the formula that takes their answers in that order.
 */
#include "arithmetic/percentages.h"
#include "dialog/figure_dialog.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

// X % of Y % of A is B % of A.
constexpr FigureCase kCases[] = {
    {"y", {"X", "B"}, [](Real X, Real B) { return ((B / 100) / (X / 100)) * 100; }, "Y", "%"},
    {"x", {"Y", "B"}, [](Real Y, Real B) { return ((B / 100) / (Y / 100)) * 100; }, "X", "%"},
    {"b", {"Y", "X"}, [](Real Y, Real X) { return (X * Y) / 100; }, "B", "% z A"},
};

}  // namespace

void PercentChainCalc() {
  // A is never asked for because it cancels out.
  RunFigureDialog({
      .header = {" X% z Y% z A je B% z A     X,Y,B > 0"},
      .target_question = " Co chcete vypočítat? (x,y nebo b)  : "_cp,
      .cases = kCases,
      .target_answer = AnswerStyle::kLowerCased,
  });
}

}  // namespace veldor
