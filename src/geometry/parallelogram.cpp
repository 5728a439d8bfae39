/*
 * Computes a parallelogram's sides, diagonals, heights, area or perimeter. ParallelogramCalc
 * passes the follow-ups and cases to RunFigureDialog, which joins the typed answers into a case
 * key. The diagonals take two further answers, first which diagonal and then which known values,
 * so "u", "2", "1" selects "u21". The heights take one letter, giving "va" or "vb", and the
 * perimeter takes none.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// An entry's .after holds the answers joined so far, which is how "u1" and "u2" can follow "u".
// The questions after "u" and "v" ask which quantity is wanted, not what is known, and so have no
// intro line.
constexpr FollowUp kFollowUps[] = {
    {.after = "u", .question = " 2 úhlopříčky - U1,U2. Zadejte 1 nebo 2 : "_cp},
    {.after = "u1", .intro = kKnownValuesLine, .question = " 1:a,b,Va    2:a,b,u2    vaše volba : "_cp},
    {.after = "u2", .intro = kKnownValuesLine, .question = " 1:a,b,Va    2:a,b,u1    vaše volba : "_cp},
    {.after = "v", .question = " 2 výšky - Va,Vb. Zadejte a nebo b : "_cp},
    {.after = "a",
     .intro = kKnownValuesLine,
     .question = " 1:s,Va    2:o,b    3:u1,u2,b    vaše volba : "_cp},
    {.after = "b",
     .intro = kKnownValuesLine,
     .question = " 1:s,Vb    2:o,a    3:u1,u2,a    vaše volba : "_cp},
    {.after = "s", .intro = kKnownValuesLine, .question = " 1:Va,a    2:Vb,b    vaše volba : "_cp},
};

// The square of the diagonal u1 from the sides and the height on a: √(b² − Va²) is how far
// the opposite side is shifted along a.
Real LongDiagonalSquared(Real a, Real b, Real va) { return Sqr(Sqrt(Sqr(b) - Sqr(va)) + a) + Sqr(va); }

// The cases with diagonals rest on u1² + u2² = 2(a² + b²). For a = 4, b = 5, Va = 3 the shift is
// 4, so u11 takes the root of 8² + 9 = 73; u21 then takes the root of 82 − 73 = 9 and gives 3. Va
// must not exceed b, or the inner root gets a negative operand.
constexpr FigureCase kCases[] = {
    {"o", {"a", "b"}, [](Real a, Real b) { return (a + b) * 2; }, "o", kCm},
    {"u11", {"a", "b", "Va"}, [](Real a, Real b, Real va) { return Sqrt(LongDiagonalSquared(a, b, va)); },
     "u1", kCm},
    {"u12", {"a", "b", "u2"}, [](Real a, Real b, Real u2) { return Sqrt((Sqr(a) + Sqr(b)) * 2 - Sqr(u2)); },
     "u1", kCm},
    {"u21", {"a", "b", "Va"},
     [](Real a, Real b, Real va) { return Sqrt((Sqr(a) + Sqr(b)) * 2 - LongDiagonalSquared(a, b, va)); },
     "u2", kCm},
    {"u22", {"a", "b", "u1"}, [](Real a, Real b, Real u1) { return Sqrt((Sqr(a) + Sqr(b)) * 2 - Sqr(u1)); },
     "u2", kCm},
    {"va", {"a", "s"}, [](Real a, Real s) { return s / a; }, "Va", kCm},
    {"vb", {"b", "s"}, [](Real b, Real s) { return s / b; }, "Vb", kCm},
    {"a1", {"s", "Va"}, [](Real s, Real va) { return s / va; }, "a", kCm},
    {"a2", {"o", "b"}, [](Real o, Real b) { return o / 2 - b; }, "a", kCm},
    {"a3", {"u1", "u2", "b"},
     [](Real u1, Real u2, Real b) { return Sqrt((Sqr(u1) + Sqr(u2)) / 2 - Sqr(b)); }, "a", kCm},
    {"b1", {"s", "Vb"}, [](Real s, Real vb) { return s / vb; }, "b", kCm},
    {"b2", {"o", "a"}, [](Real o, Real a) { return o / 2 - a; }, "b", kCm},
    {"b3", {"u1", "u2", "a"},
     [](Real u1, Real u2, Real a) { return Sqrt((Sqr(u1) + Sqr(u2)) / 2 - Sqr(a)); }, "b", kCm},
    {"s1", {"Va", "a"}, [](Real va, Real a) { return va * a; }, "s", kCm2},
    {"s2", {"Vb", "b"}, [](Real vb, Real b) { return vb * b; }, "s", kCm2},
};

}  // namespace

// The target is typed as a small letter even for the heights; the capital in "Va" and "Vb" belongs
// to the value prompts and the result name.
void ParallelogramCalc() {
  RunFigureDialog({
      .header = {" a,b-strany, s-obsah, o-obvod, v-výšky, u-úhlopříčky"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,b,u,s,o nebo v) : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
