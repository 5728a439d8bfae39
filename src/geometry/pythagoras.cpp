/*
 * Finds the hypotenuse c or a leg of a right triangle. The target letter and the digit for equal
 * or unequal legs form the case key, so one value is enough after 1 and two are needed after 2.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// Plain ASCII, so it needs no code-page literal.
constexpr std::string_view kSidesIntro = " Vyberte vlastnosti stran :";
constexpr std::string_view kSidesLine = " 1:a=b    2:a<>b    vaše volba : "_cp;

// Every target asks whether the legs are equal.
constexpr FollowUp kFollowUps[] = {
    {.after = "c", .intro = kSidesIntro, .question = kSidesLine},
    {.after = "a", .intro = kSidesIntro, .question = kSidesLine},
    {.after = "b", .intro = kSidesIntro, .question = kSidesLine},
};

// Legs 3 and 4 give c2 = 5. In a2 and b2 the hypotenuse must be at least as long as the known leg.
constexpr FigureCase kCases[] = {
    {"c1", {"jednu z odvěsen"_cp}, [](Real x) { return Sqrt(Sqr(x) * 2); }, "c", kCm},
    {"c2", {"b", "a"}, [](Real b, Real a) { return Sqrt(Sqr(a) + Sqr(b)); }, "c", kCm},
    {"a1", {"c"}, [](Real c) { return Sqrt(Sqr(c) / 2); }, "a", kCm},
    {"a2", {"b", "c"}, [](Real b, Real c) { return Sqrt(Sqr(c) - Sqr(b)); }, "a", kCm},
    {"b1", {"c"}, [](Real c) { return Sqrt(Sqr(c) / 2); }, "b", kCm},
    {"b2", {"a", "c"}, [](Real a, Real c) { return Sqrt(Sqr(c) - Sqr(a)); }, "b", kCm},
};

}  // namespace

void PythagorasCalc() {
  // The target answer is lower-cased, so the keys in both tables must stay in small letters.
  RunFigureDialog({
      .header = {" c² = a² + b²    hodnoty v centimetrech"_cp},
      .target_question = " Co chcete vypočítat? (c,a nebo b)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
      .target_answer = AnswerStyle::kLowerCased,
  });
}

}  // namespace veldor
