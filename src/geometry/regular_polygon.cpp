/*
 * Computes a regular polygon's side, area, perimeter, number of vertices, or inscribed or
 * circumscribed radius. RegularPolygonCalc passes the tables to RunFigureDialog. Targets "a" and
 * "n" take a numbered choice, while "r" keeps its one-letter key because its follow-up asks
 * nothing. Small "r" and capital "R" are different targets, so their case must be kept.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// Every relation is o = n · a, s = n · a · r / 2 or R² = r² + (a / 2)², solved for the
// wanted quantity; no angles.
constexpr FollowUp kFollowUps[] = {
    {.after = "a", .intro = kKnownValuesLine, .question = " 1:R,r    2:o,n    3:s,n,r    vaše volba : "_cp},
    {.after = "n", .intro = kKnownValuesLine, .question = " 1:o,a    2:s,r,a    vaše volba : "_cp},
    {.after = "r", .intro = kKnownValuesLine},  // the line, but no choice
};

// For n = 4, a = 6 and r = 3, o is 24, s is 36, and n2 gives 36 / (3 · 3) = 4. The vertex count
// has no unit and uses the whole-number form. In a1, R must be at least r to keep the root's
// operand from going negative.
constexpr FigureCase kCases[] = {
    {"a1", {"R", "r"}, [](Real R, Real r) { return Sqrt(Sqr(R) - Sqr(r)) * 2; }, "a", kCm},
    {"a2", {"o", "n"}, [](Real o, Real n) { return o / n; }, "a", kCm},
    {"a3", {"s", "n", "r"}, [](Real s, Real n, Real r) { return s / ((0.5 * n) * r); }, "a", kCm},
    {"r", {"s", "n", "a"}, [](Real s, Real n, Real a) { return s / ((0.5 * n) * a); }, "r", kCm},
    {"n1", {"o", "a"}, [](Real o, Real a) { return o / a; }, "n", {}, ResultForm::kWholeNumber},
    {"n2", {"s", "r", "a"}, [](Real s, Real r, Real a) { return s / ((0.5 * a) * r); }, "n", {},
     ResultForm::kWholeNumber},
    {"s", {"o", "r"}, [](Real o, Real r) { return (o * r) / 2; }, "s", kCm2},
    {"o", {"n", "a"}, [](Real n, Real a) { return n * a; }, "o", kCm},
    {"R", {"r", "a"}, [](Real r, Real a) { return Sqrt(Sqr(a) / 4 + Sqr(r)); }, "R", kCm},
};

}  // namespace

void RegularPolygonCalc() {
  RunFigureDialog({
      .header = {" a-strana mnohoúhelníka, s-obsah, o-obvod, n-počet vrcholů"_cp,
                 " r-poloměr kružnice vepsané, R-poloměr kružnice opsané"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,s,o,n,r nebo R) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
