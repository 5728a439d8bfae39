/*
 * Computes a rhombus's side, diagonals, area, perimeter or height. RhombusCalc passes the tables
 * to RunFigureDialog; "o" and "v" are complete keys, while "a", "u" and "s" take a digit first.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// After "u" the digit names the wanted diagonal; after "a" and "s" it names the known values.
constexpr FollowUp kFollowUps[] = {
    {.after = "a", .intro = kKnownValuesLine, .question = " 1:o    2:v,s    vaše volba : "_cp},
    // Asked once: an answer other than 1 or 2 ends the dialog without a result.
    {.after = "u", .question = " 2 úhlopříčky  u1 nebo u2. Zadejte číslo : "_cp, .asked_once = true},
    {.after = "s", .intro = kKnownValuesLine, .question = " 1:a,v    2:u1,u2    vase volba : "},
};

// The area is tied to both a · v and u1 · u2 / 2. Diagonals 6 and 8 give 24, and u1 from that area
// is 48 / 8 = 6.
constexpr FigureCase kCases[] = {
    {"a1", {"o"}, [](Real o) { return o / 4; }, "a", kCm},
    {"a2", {"s", "v"}, [](Real s, Real v) { return s / v; }, "a", kCm},
    {"u1", {"s", "u2"}, [](Real s, Real u2) { return (2 * s) / u2; }, "u1", kCm},
    {"u2", {"s", "u1"}, [](Real s, Real u1) { return (2 * s) / u1; }, "u2", kCm},
    {"s1", {"a", "v"}, [](Real a, Real v) { return a * v; }, "s", kCm2},
    {"s2", {"u1", "u2"}, [](Real u1, Real u2) { return (u1 * u2) / 2; }, "s", kCm2},
    {"o", {kValueA}, [](Real a) { return 4 * a; }, "o", kCm},
    {"v", {"s", "a"}, [](Real s, Real a) { return s / a; }, "v", kCm},
};

}  // namespace

void RhombusCalc() {
  RunFigureDialog({
      .header = {" a-strana kosočtverce, u-úhlopříčky, s-obsah, o-obvod, v-výška"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,u,s,o nebo v) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
