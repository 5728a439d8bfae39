/*
 * Computes a cuboid's surface, volume, space diagonal or one edge, each from three values.
 * CuboidCalc passes no follow-ups, so the target letter alone is the whole case key.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// With edges 2, 3 and 6, S is (12 + 6 + 18) · 2 = 72, V is 36 and u is √49 = 7. An edge is the
// volume divided by the other two, 36 / (3 · 6) = 2, so neither of those may be zero.
constexpr FigureCase kCases[] = {
    {"S", {"a", "b", "c"}, [](Real a, Real b, Real c) { return ((a * c + a * b) + b * c) * 2; }, "S", kCm2},
    {"V", {"a", "b", "c"}, [](Real a, Real b, Real c) { return (a * b) * c; }, "V", kCm3},
    {"u", {"a", "b", "c"}, [](Real a, Real b, Real c) { return Sqrt((Sqr(a) + Sqr(b)) + Sqr(c)); }, "u", kCm},
    {"a", {"V", "b", "c"}, [](Real V, Real b, Real c) { return V / (b * c); }, "a", kCm},
    {"b", {"V", "a", "c"}, [](Real V, Real a, Real c) { return V / (a * c); }, "b", kCm},
    {"c", {"V", "a", "b"}, [](Real V, Real a, Real b) { return V / (a * b); }, "c", kCm},
};

}  // namespace

void CuboidCalc() {
  RunFigureDialog({
      .header = {" a,b,c-strany, S-povrch, V-objem, u-tělesová úhlopříčka"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,b,c,S,V nebo u)  : "_cp,
      .cases = kCases,
  });
}

}  // namespace veldor
