#include "geometry/figure_dialog.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// Every relation is o = n · a, s = n · a · r / 2 or R² = r² + (a / 2)², solved for the
// wanted quantity; no angles.
constexpr FollowUp kFollowUps[] = {
    {"a", false, kKnownValuesLine, " 1:R,r    2:o,n    3:s,n,r    vaše volba : "_cp},
    {"n", false, kKnownValuesLine, " 1:o,a    2:s,r,a    vaše volba : "_cp},
    {"r", false, kKnownValuesLine},  // the line, but no choice
};

constexpr FigureCase kCases[] = {
    {"a1", {"R", "r"}, [](Real R, Real r, Real, Real) { return Sqrt(Sqr(R) - Sqr(r)) * 2; }, "a", kCm},
    {"a2", {"o", "n"}, [](Real o, Real n, Real, Real) { return o / n; }, "a", kCm},
    {"a3", {"s", "n", "r"}, [](Real s, Real n, Real r, Real) { return s / ((0.5 * n) * r); }, "a", kCm},
    {"r", {"s", "n", "a"}, [](Real s, Real n, Real a, Real) { return s / ((0.5 * n) * a); }, "r", kCm},
    {"n1", {"o", "a"}, [](Real o, Real a, Real, Real) { return o / a; }, "n", {}, ResultForm::kWholeNumber},
    {"n2", {"s", "r", "a"}, [](Real s, Real r, Real a, Real) { return s / ((0.5 * a) * r); }, "n", {},
     ResultForm::kWholeNumber},
    {"s", {"o", "r"}, [](Real o, Real r, Real, Real) { return (o * r) / 2; }, "s", kCm2},
    {"o", {"n", "a"}, [](Real n, Real a, Real, Real) { return n * a; }, "o", kCm},
    {"R", {"r", "a"}, [](Real r, Real a, Real, Real) { return Sqrt(Sqr(a) / 4 + Sqr(r)); }, "R", kCm},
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
