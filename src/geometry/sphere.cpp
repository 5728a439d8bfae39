/*
 * Computes a sphere's surface, volume, diameter or radius from one known value. Each target takes
 * a numbered choice, and SphereCalc hands both tables to RunFigureDialog.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr FollowUp kFollowUps[] = {
    {.after = "S", .intro = kKnownValuesLine, .question = " 1:r    2:d    vaše volba : "_cp},
    {.after = "V", .intro = kKnownValuesLine, .question = " 1:r    2:d    vaše volba : "_cp},
    {.after = "d", .intro = kKnownValuesLine, .question = " 1:S    2:V   3:r    vaše volba : "_cp},
    {.after = "r", .intro = kKnownValuesLine, .question = " 1:S    2:V   3:d    vaše volba : "_cp},
};

// Results found from the volume are multiples of 0.001, since d2 and r2 use CubeRootBySteps, which
// raises kFaultInvalid for a negative volume. With r = 3, V1 gives 113.094; r2 turns that into
// 339.282 / 12.566 = 27 and finds 3.
constexpr FigureCase kCases[] = {
    {"S1", {"r"}, [](Real r) { return (r * r) * 4 * kPi; }, "S", kCm2},
    {"S2", {"d"}, [](Real d) { return (d * d) * kPi; }, "S", kCm2},
    {"V1", {"r"}, [](Real r) { return (r * r * r) * kPi * 4 / 3; }, "V", kCm3},
    {"V2", {"d"}, [](Real d) { return (d * d * d) * kPi / 6; }, "V", kCm3},
    {"d1", {"S"}, [](Real S) { return Sqrt(S / kPi); }, "d", kCm},
    {"d2", {"V"}, [](Real V) { return CubeRootBySteps(V * 6 / kPi); }, "d", kCm},
    {"d3", {"r"}, [](Real r) { return r * 2; }, "d", kCm},
    {"r1", {"S"}, [](Real S) { return Sqrt(S / kFourPi); }, "r", kCm},
    {"r2", {"V"}, [](Real V) { return CubeRootBySteps(V * 3 / kFourPi); }, "r", kCm},
    {"r3", {"d"}, [](Real d) { return d / 2; }, "r", kCm},
};

}  // namespace

// The choice digits mean different things per target: 3 is the radius after "d" but the diameter
// after "r".
void SphereCalc() {
  RunFigureDialog({
      .header = {" S-povrch, V-objem, r-poloměr, d-průměr"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (S,V,d nebo r) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
