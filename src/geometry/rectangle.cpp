#include "geometry/figure_dialog.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr FollowUp kFollowUps[] = {
    // A side: the numbered choice, in the window as it stands.
    {"a", false, kKnownValuesLine, " 1:b,s    2:b,o    3:b,u    vaše volba : "_cp},
    {"b", false, kKnownValuesLine, " 1:a,s    2:a,o    3:a,u    vase volba : "},
    // The others clear the window and ask both sides.
    {"u", true},
    {"s", true},
    {"o", true},
};

// A side is asked as " Zadejte stranu b : " before the value of the choice.
constexpr FigureCase kCases[] = {
    {"a1", {"stranu b", "s"}, [](Real b, Real s, Real, Real) { return s / b; }, "a", kCm},
    {"a2", {"stranu b", "o"}, [](Real b, Real o, Real, Real) { return o / 2 - b; }, "a", kCm},
    {"a3", {"stranu b", "u"}, [](Real b, Real u, Real, Real) { return Sqrt(Sqr(u) - Sqr(b)); }, "a", kCm},
    {"b1", {"stranu a", "s"}, [](Real a, Real s, Real, Real) { return s / a; }, "b", kCm},
    {"b2", {"stranu a", "o"}, [](Real a, Real o, Real, Real) { return o / 2 - a; }, "b", kCm},
    {"b3", {"stranu a", "u"}, [](Real a, Real u, Real, Real) { return Sqrt(Sqr(u) - Sqr(a)); }, "b", kCm},
    {"u", {kValueA, kValueB}, [](Real a, Real b, Real, Real) { return Sqrt(Sqr(a) + Sqr(b)); }, "u", kCm},
    {"s", {kValueA, kValueB}, [](Real a, Real b, Real, Real) { return a * b; }, "s", kCm2},
    {"o", {kValueA, kValueB}, [](Real a, Real b, Real, Real) { return (a + b) * 2; }, "o", kCm},
};

}  // namespace

void RectangleCalc() {
  RunFigureDialog({
      .header = {" a,b-strany obdelníka, u-úhlopříčka, s-obsah, o-obvod"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,b,u,s nebo o) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
