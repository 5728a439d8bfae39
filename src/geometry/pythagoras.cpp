#include "geometry/figure_dialog.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr std::string_view kSidesIntro = " Vyberte vlastnosti stran :";
constexpr std::string_view kSidesLine = " 1:a=b    2:a<>b    vaše volba : "_cp;

// Every target asks whether the legs are equal.
constexpr FollowUp kFollowUps[] = {
    {"c", false, kSidesIntro, kSidesLine},
    {"a", false, kSidesIntro, kSidesLine},
    {"b", false, kSidesIntro, kSidesLine},
};

constexpr FigureCase kCases[] = {
    {"c1", {"jednu z odvěsen"_cp}, [](Real x, Real, Real, Real) { return Sqrt(Sqr(x) * 2); }, "c", kCm},
    {"c2", {"b", "a"}, [](Real b, Real a, Real, Real) { return Sqrt(Sqr(a) + Sqr(b)); }, "c", kCm},
    {"a1", {"c"}, [](Real c, Real, Real, Real) { return Sqrt(Sqr(c) / 2); }, "a", kCm},
    {"a2", {"b", "c"}, [](Real b, Real c, Real, Real) { return Sqrt(Sqr(c) - Sqr(b)); }, "a", kCm},
    {"b1", {"c"}, [](Real c, Real, Real, Real) { return Sqrt(Sqr(c) / 2); }, "b", kCm},
    {"b2", {"a", "c"}, [](Real a, Real c, Real, Real) { return Sqrt(Sqr(c) - Sqr(a)); }, "b", kCm},
};

}  // namespace

void PythagorasCalc() {
  RunFigureDialog({
      .header = {" c² = a² + b²    hodnoty v centimetrech"_cp},
      .target_question = " Co chcete vypočítat? (c,a nebo b)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
      .target_answer = AnswerStyle::kLowerCased,
  });
}

}  // namespace veldor
