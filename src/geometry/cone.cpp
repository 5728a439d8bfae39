/*
 * Computes a cone's surfaces, volume, height, slant length or base radius from two known values.
 * Answers are joined into a case key: "S", "1", "2" gives "S12", while "V" and "S2" have no
 * follow-up and are complete as they stand. Upper and lower case must stay distinct, because "V"
 * is the volume and "v" begins the keys for the height. With r = 3 and v = 4, k1 gives 5, S12
 * gives 47.1225 + 28.2735 = 75.396 and V gives 37.698.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// The surface first asks its kind: 1 total, 2 base, 3 lateral.
constexpr FollowUp kFollowUps[] = {
    {.after = "S", .intro = kSurfaceKindIntro, .question = kSurfaceKindLine},
    {.after = "S1", .intro = kKnownValuesLine, .question = " 1:Sp,Spl    2:r,k    vaše volba : "_cp},
    {.after = "S3", .intro = kKnownValuesLine, .question = " 1:r,k    2:S,Sp    vaše volba : "_cp},
    {.after = "v", .intro = kKnownValuesLine, .question = " 1:V,r    2:k,r    vaše volba : "_cp},
    {.after = "k", .intro = kKnownValuesLine, .question = " 1:r,v    2:Spl,r    vaše volba : "_cp},
    {.after = "r", .intro = kKnownValuesLine, .question = " 1:V,v    2:k,v   3:Spl,k   vaše volba : "_cp},
};

// The values are asked in the order of each line, not always that of the choice line.
constexpr FigureCase kCases[] = {
    {"S11", {"Spl", "Sp"}, [](Real Spl, Real Sp) { return Sp + Spl; }, "S", kCm2},
    {"S12", {"r", "k"}, [](Real r, Real k) { return (kPi * r) * k + (r * r) * kPi; }, "S", kCm2},
    {"S2", {"Spl", "S"}, [](Real Spl, Real S) { return S - Spl; }, "Sp", kCm2},
    {"S31", {"k", "r"}, [](Real k, Real r) { return (r * k) * kPi; }, "Spl", kCm2},
    {"S32", {"Sp", "S"}, [](Real Sp, Real S) { return S - Sp; }, "Spl", kCm2},
    {"V", {"v", "r"}, [](Real v, Real r) { return (((r * r) * v) * kPi) / 3; }, "V", kCm3},
    {"v1", {"r", "V"}, [](Real r, Real V) { return V / (((r * r) * kPi) / 3); }, "v", kCm},
    {"v2", {"r", "k"}, [](Real r, Real k) { return Sqrt(k * k - r * r); }, "v", kCm},
    {"k1", {"v", "r"}, [](Real v, Real r) { return Sqrt(r * r + v * v); }, "k", kCm},
    {"k2", {"r", "Spl"}, [](Real r, Real Spl) { return Spl / (r * kPi); }, "k", kCm},
    {"r1", {"v", "V"}, [](Real v, Real V) { return Sqrt(V / ((v * kPi) / 3)); }, "r", kCm},
    {"r2", {"v", "k"}, [](Real v, Real k) { return Sqrt(k * k - v * v); }, "r", kCm},
    {"r3", {"k", "Spl"}, [](Real k, Real Spl) { return Spl / (k * kPi); }, "r", kCm},
};

}  // namespace

// The cases v2 and r2 subtract squares under a root, so they need k to be at least as long as the
// other value. The cases that divide by r, v or k need that value to be nonzero.
void ConeCalc() {
  RunFigureDialog({
      .header = {" S,Sp,Spl-povrch (celkový,podstavy,pláště), V-objem, v-výška"_cp,
                 " k-vzd.od vrcholu kužele k okraji podstavy, r-poloměr podstavy"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (S,V,v,r nebo k) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
