/*
 * Computes a prism's surfaces, volume, height or base perimeter without needing the shape of its
 * base. The surface takes one or two further answers: "S1" is already a case key, while "S2" and
 * "S3" lead to another choice and end in keys such as "S22". PrismCalc passes these tables to
 * RunFigureDialog, and each case also carries the unit and form of its result line.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// The surface first asks its kind: 1 total, 2 one base, 3 lateral. A prism has two bases.
constexpr FollowUp kFollowUps[] = {
    {.after = "S", .intro = kSurfaceKindIntro, .question = kSurfaceKindLine},
    {.after = "S2", .intro = kKnownValuesLine, .question = " 1:V,v    2:S,Spl    vaše volba : "_cp},
    {.after = "S3", .intro = kKnownValuesLine, .question = " 1:o,v    2:S,Sp    vaše volba : "_cp},
    {.after = "v", .intro = kKnownValuesLine, .question = " 1:V,Sp    2:Spl,o    vaše volba : "_cp},
};

// The surfaces write " Vysledek : " without its accent.
constexpr ResultForm kSurface = ResultForm::kFixedUnaccented;

// The base counts twice in the total. With Sp = 6 and Spl = 60, S1 gives 72, S22 gives (72 − 60) /
// 2 = 6 and S32 gives 72 − 12 = 60. Rows without a last field keep the default result form, so a
// new surface row must name kSurface to match the others.
constexpr FigureCase kCases[] = {
    {"S1", {"Spl-plaste", "Sp-podstavy"}, [](Real Spl, Real Sp) { return Sp * 2 + Spl; }, "S", kCm2,
     kSurface},
    {"S21", {"v", "V"}, [](Real v, Real V) { return V / v; }, "Sp", kCm2, kSurface},
    {"S22", {"Spl", "S"}, [](Real Spl, Real S) { return (S - Spl) / 2; }, "Sp", kCm2, kSurface},
    {"S31", {"v", "o"}, [](Real v, Real o) { return o * v; }, "Spl", kCm2, kSurface},
    {"S32", {"Sp", "S"}, [](Real Sp, Real S) { return S - Sp * 2; }, "Spl", kCm2, kSurface},
    {"V", {"v", "Sp"}, [](Real v, Real Sp) { return Sp * v; }, "V", kCm3},
    {"o", {"v", "Spl"}, [](Real v, Real Spl) { return Spl / v; }, "o", kCm},
    {"v1", {"Sp", "V"}, [](Real Sp, Real V) { return V / Sp; }, "v", kCm},
    {"v2", {"o", "Spl"}, [](Real o, Real Spl) { return Spl / o; }, "v", kCm},
};

}  // namespace

void PrismCalc() {
  RunFigureDialog({
      .header = {" S,Sp,Spl-povrch (celkový,podstavy,pláště), V-objem, v-výška"_cp, " o-obvod podstavy",
                 kCentimetresLine},
      .target_question = " Co chcete vypočítat? (S,V,v nebo o)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
