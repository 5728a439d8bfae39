/*
 * Computes a cylinder's total surface, volume, base radius or height, with one fixed pair of
 * inputs per target and no follow-up question.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// The radius comes from the volume, the height from the surface less both bases. With r = 2 and S
// = 87.962, v is (87.962 − 25.132) / 12.566 = 5.
constexpr FigureCase kCases[] = {
    {"S", {"r", "v"}, [](Real r, Real v) { return (r * r) * kTwoPi + (kTwoPi * r) * v; }, "S", kCm2},
    {"V", {"v", "r"}, [](Real v, Real r) { return ((r * r) * v) * kPi; }, "V", kCm3},
    {"r", {"v", "V"}, [](Real v, Real V) { return Sqrt(V / (v * kPi)); }, "r", kCm},
    {"v", {"r", "S"}, [](Real r, Real S) { return (S - (r * r) * kTwoPi) / (kTwoPi * r); }, "v", kCm},
};

}  // namespace

void CylinderCalc() {
  RunFigureDialog({
      .header = {" S-povrch, V-objem, v-výška, r-poloměr podstavy"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (S,V,v nebo r)  : "_cp,
      .cases = kCases,
  });
}

}  // namespace veldor
