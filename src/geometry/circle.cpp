/*
 * Computes a circle's radius, diameter, area or circumference from another of these, or the area
 * from the circumference and diameter together. CircleCalc passes two tables to RunFigureDialog.
 * The target letter picks a follow-up, and the digit typed there is appended to form the case key,
 * so "s" then "3" selects "s3".
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// The digits offered here must agree with the keys in kCases; a renumbered choice would lead to
// another formula.
constexpr FollowUp kFollowUps[] = {
    {.after = "s", .intro = kKnownValuesLine, .question = " 1:r    2:d    3:o,d    vaše volba : "_cp},
    {.after = "o", .intro = kKnownValuesLine, .question = " 1:r    2:d    3:s    vaše volba : "_cp},
    {.after = "r", .intro = kKnownValuesLine, .question = " 1:o    2:s    3:d    vaše volba : "_cp},
    {.after = "d", .intro = kKnownValuesLine, .question = " 1:r    2:s    3:o    vaše volba : "_cp},
};

// Names and lambda parameters pair by position. With r = 2, s1 gives 4 · 3.1415 = 12.566, and s2
// with d = 4 gives 16 · 3.1415 / 4, the same.
constexpr FigureCase kCases[] = {
    {"s1", {"r"}, [](Real r) { return Sqr(r) * kPi; }, "s", kCm2},
    {"s2", {"d"}, [](Real d) { return (Sqr(d) * kPi) / 4; }, "s", kCm2},
    {"s3", {"o", "d"}, [](Real o, Real d) { return (o * d) / 4; }, "s", kCm2},
    {"o1", {"r"}, [](Real r) { return kTwoPi * r; }, "o", kCm},
    {"o2", {"d"}, [](Real d) { return kPi * d; }, "o", kCm},
    {"o3", {"s"}, [](Real s) { return Sqrt(kPi * s) * 2; }, "o", kCm},
    {"r1", {"o"}, [](Real o) { return o / kTwoPi; }, "r", kCm},
    {"r2", {"s"}, [](Real s) { return Sqrt(s / kPi); }, "r", kCm},
    {"r3", {"d"}, [](Real d) { return d / 2; }, "r", kCm},
    {"d1", {"r"}, [](Real r) { return 2 * r; }, "d", kCm},
    {"d2", {"s"}, [](Real s) { return Sqrt((4 * s) / kPi); }, "d", kCm},
    {"d3", {"o"}, [](Real o) { return o / kPi; }, "d", kCm},
};

}  // namespace

void CircleCalc() {
  RunFigureDialog({
      .header = {" r-poloměr, s-obsah, o-obvod, d-průměr"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (d,s,o nebo r)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
