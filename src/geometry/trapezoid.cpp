/*
 * Works out a trapezoid's sides, height, area or perimeter from values the pupil knows, by handing
 * a table of questions and a table of formulas to the shared figure dialog.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// Only a and c have two formulas, one from the perimeter and one from the area, so only they need
// a second question; option 2 after "a" matches case a2.
constexpr FollowUp kFollowUps[] = {
    {.after = "a", .intro = kKnownValuesLine, .question = " 1:o,b,c,d    2:s,v,c    vaše volba : "_cp},
    {.after = "c", .intro = kKnownValuesLine, .question = " 1:o,a,b,d    2:s,v,a    vaše volba : "_cp},
};

// Each lambda takes its values in the order of the names beside it. The parallel sides are a and
// c: a=6, c=4, v=3 give s=15, and a2 returns 2*15/3-4=6.
constexpr FigureCase kCases[] = {
    {"o", {"a", "b", "c", "d"}, [](Real a, Real b, Real c, Real d) { return ((a + b) + c) + d; }, "o", kCm},
    {"s", {"a", "c", "v"}, [](Real a, Real c, Real v) { return ((a + c) * v) / 2; }, "s", kCm2},
    {"v", {"a", "c", "s"}, [](Real a, Real c, Real s) { return (2 * s) / (a + c); }, "v", kCm},
    {"b", {"a", "c", "d", "o"}, [](Real a, Real c, Real d, Real o) { return ((o - a) - c) - d; }, "b", kCm},
    {"d", {"a", "b", "c", "o"}, [](Real a, Real b, Real c, Real o) { return ((o - a) - b) - c; }, "d", kCm},
    {"a1", {"o", "b", "c", "d"}, [](Real o, Real b, Real c, Real d) { return ((o - b) - c) - d; }, "a", kCm},
    {"a2", {"s", "v", "c"}, [](Real s, Real v, Real c) { return ((2 * s) / v) - c; }, "a", kCm},
    {"c1", {"o", "a", "b", "d"}, [](Real o, Real a, Real b, Real d) { return ((o - a) - b) - d; }, "c", kCm},
    {"c2", {"s", "v", "a"}, [](Real s, Real v, Real a) { return ((2 * s) / v) - a; }, "c", kCm},
};

}  // namespace

void TrapezoidCalc() {
  RunFigureDialog({
      .header = {" a,b,c,d-strany, s-obsah, o-obvod, v-výška"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,b,c,d,s,o nebo v)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
