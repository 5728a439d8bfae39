/*
 * Solves a triangle for a side, the height on a, the area, the perimeter or the radius of either
 * circle. The pupil's target and, where several formulas lead to it, the chosen set of known
 * values pick one row of the case table, which the shared figure dialog works from.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// An option's number is the digit that ends its case's name, and its letters are that case's
// inputs: 3 after "a" lists b,c,s,R, as a3 does. Renumbering an option means renaming its case.
// The targets v, r and R have a single formula and so no entry here.
constexpr FollowUp kFollowUps[] = {
    {.after = "a",
     .intro = kKnownValuesLine,
     .question = " 1:o,b,c    2:s,v    3:b,c,s,R    vaše volba : "_cp},
    {.after = "o", .intro = kKnownValuesLine, .question = " 1:a,b,c    2:s,r    vaše volba : "_cp},
    {.after = "s",
     .intro = kKnownValuesLine,
     .question = " 1:a,v    2:r,o    3:a,b,c,R     vaše volba : "_cp},
    {.after = "b", .intro = kKnownValuesLine, .question = " 1:a,c,o    2:a,c,s,R    vaše volba : "_cp},
    {.after = "c", .intro = kKnownValuesLine, .question = " 1:a,b,o    2:a,b,s,R    vaše volba : "_cp},
};

// Lambda parameters must keep the order of the input names, since all are of one type and a swap
// would still compile. R and r differ only in letter case. Sides 3, 4, 5 check the rows against
// each other: o=12, s=6, r=6/(0.5*12)=1, R=60/(4*6)=2.5, and a3 gives 4*6*2.5/(4*5)=3.
constexpr FigureCase kCases[] = {
    {"a1", {"o", "b", "c"}, [](Real o, Real b, Real c) { return (o - b) - c; }, "a", kCm},
    {"a2", {"s", "v"}, [](Real s, Real v) { return s / (0.5 * v); }, "a", kCm},
    {"a3", {"b", "c", "s", "R"}, [](Real b, Real c, Real s, Real R) { return ((4 * s) * R) / (b * c); }, "a", kCm},
    {"o1", {"a", "b", "c"}, [](Real a, Real b, Real c) { return (a + b) + c; }, "o", kCm},
    {"o2", {"s", "r"}, [](Real s, Real r) { return s / (0.5 * r); }, "o", kCm},
    {"s1", {"a", "v"}, [](Real a, Real v) { return (0.5 * a) * v; }, "s", kCm2},
    {"s2", {"r", "o"}, [](Real r, Real o) { return (0.5 * r) * o; }, "s", kCm2},
    {"s3", {"a", "b", "c", "R"}, [](Real a, Real b, Real c, Real R) { return ((a * b) * c) / (4 * R); }, "s", kCm2},
    {"b1", {"a", "c", "o"}, [](Real a, Real c, Real o) { return (o - a) - c; }, "b", kCm},
    {"b2", {"a", "c", "s", "R"}, [](Real a, Real c, Real s, Real R) { return ((4 * s) * R) / (a * c); }, "b", kCm},
    {"c1", {"a", "b", "o"}, [](Real a, Real b, Real o) { return (o - a) - b; }, "c", kCm},
    {"c2", {"a", "b", "s", "R"}, [](Real a, Real b, Real s, Real R) { return ((4 * s) * R) / (a * b); }, "c", kCm},
    {"R", {"a", "b", "c", "s"}, [](Real a, Real b, Real c, Real s) { return ((a * b) * c) / (4 * s); }, "R", kCm},
    {"r", {"o", "s"}, [](Real o, Real s) { return s / (0.5 * o); }, "r", kCm},
    {"v", {"s", "a"}, [](Real s, Real a) { return s / (0.5 * a); }, "v", kCm},
};

}  // namespace

void TriangleCalc() {
  RunFigureDialog({
      .header = {" a,b,c-strany trojúhelníka, s-obsah, o-obvod, v-výška na stranu a"_cp,
                 " r-poloměr kružnice vepsané, R-poloměr kružnice opsané"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,b,c,v,s,o,r nebo R) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
