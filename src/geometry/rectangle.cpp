#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr FollowUp kFollowUps[] = {
    // A side: the numbered choice, in the window as it stands.
    {.after = "a", .intro = kKnownValuesLine, .question = " 1:b,s    2:b,o    3:b,u    vaše volba : "_cp},
    {.after = "b", .intro = kKnownValuesLine, .question = " 1:a,s    2:a,o    3:a,u    vase volba : "},
    // The others clear the window and ask both sides.
    {.after = "u", .clear_window = true},
    {.after = "s", .clear_window = true},
    {.after = "o", .clear_window = true},
};

// A side is asked as " Zadejte stranu b : " before the value of the choice.
constexpr FigureCase kCases[] = {
    {"a1", {"stranu b", "s"}, [](Real b, Real s) { return s / b; }, "a", kCm},
    {"a2", {"stranu b", "o"}, [](Real b, Real o) { return o / 2 - b; }, "a", kCm},
    {"a3", {"stranu b", "u"}, [](Real b, Real u) { return Sqrt(Sqr(u) - Sqr(b)); }, "a", kCm},
    {"b1", {"stranu a", "s"}, [](Real a, Real s) { return s / a; }, "b", kCm},
    {"b2", {"stranu a", "o"}, [](Real a, Real o) { return o / 2 - a; }, "b", kCm},
    {"b3", {"stranu a", "u"}, [](Real a, Real u) { return Sqrt(Sqr(u) - Sqr(a)); }, "b", kCm},
    {"u", {kValueA, kValueB}, [](Real a, Real b) { return Sqrt(Sqr(a) + Sqr(b)); }, "u", kCm},
    {"s", {kValueA, kValueB}, [](Real a, Real b) { return a * b; }, "s", kCm2},
    {"o", {kValueA, kValueB}, [](Real a, Real b) { return (a + b) * 2; }, "o", kCm},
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
