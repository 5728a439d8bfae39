/*
 * Computes a pyramid's surfaces, volume, height, wall height or base perimeter. PyramidCalc passes
 * RunFigureDialog the follow-ups and cases, where "S3" and "v" need a choice of known values,
 * while "S1", "S2", "V", "o" and "h" are complete keys.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// The surface first asks its kind: 1 total, 2 base, 3 lateral.
constexpr FollowUp kFollowUps[] = {
    {.after = "S", .intro = kSurfaceKindIntro, .question = kSurfaceKindLine},
    {.after = "S3", .intro = kKnownValuesLine, .question = " 1:o,h    2:S,Sp    vaše volba : "_cp},
    {.after = "v",
     .intro = kKnownValuesLine,
     .question = " 1:V,Sp    2:h,strana podstavy    vaše volba : "_cp},
};

// The wall height and the height from the side of the base hold for a square base.
constexpr std::string_view kSide = "stranu podstavy";

// With a base side of 6 and v = 4, h is √(16 + 9) = 5. The perimeter 24 then gives Spl = 24 · 5 /
// 2 = 60, and a base of 36 gives V = 48. In v2 the wall height must be at least half the side, or
// the root gets a negative operand.
constexpr FigureCase kCases[] = {
    {"S1", {"Spl", "Sp"}, [](Real Spl, Real Sp) { return Sp + Spl; }, "S", kCm2},
    {"S2", {"Spl", "S"}, [](Real Spl, Real S) { return S - Spl; }, "Sp", kCm2},
    {"S31", {"h", "o"}, [](Real h, Real o) { return (o * h) / 2; }, "Spl", kCm2},
    {"S32", {"Sp", "S"}, [](Real Sp, Real S) { return S - Sp; }, "Spl", kCm2},
    {"V", {"v", "Sp"}, [](Real v, Real Sp) { return (Sp * v) / 3; }, "V", kCm3},
    {"o", {"h", "Spl"}, [](Real h, Real Spl) { return (Spl * 2) / h; }, "o", kCm},
    {"h", {kSide, "v"}, [](Real a, Real v) { return Sqrt(v * v + Sqr(a / 2)); }, "h", kCm},
    {"v1", {"Sp", "V"}, [](Real Sp, Real V) { return (V * 3) / Sp; }, "v", kCm},
    {"v2", {kSide, "h"}, [](Real a, Real h) { return Sqrt(h * h - Sqr(a / 2)); }, "v", kCm},
};

}  // namespace

void PyramidCalc() {
  RunFigureDialog({
      .header = {" S,Sp,Spl-povrch (celkový,podstavy,pláště), V-objem, v-výška"_cp,
                 " h-stěnová výška, o-obvod podstavy"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (S,V,v,o nebo h) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
