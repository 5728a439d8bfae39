#include "geometry/figure_dialog.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr FollowUp kFollowUps[] = {
    {"s", false, kKnownValuesLine, " 1:r    2:d    3:o,d    vaše volba : "_cp},
    {"o", false, kKnownValuesLine, " 1:r    2:d    3:s    vaše volba : "_cp},
    {"r", false, kKnownValuesLine, " 1:o    2:s    3:d    vaše volba : "_cp},
    {"d", false, kKnownValuesLine, " 1:r    2:s    3:o    vaše volba : "_cp},
};

constexpr FigureCase kCases[] = {
    {"s1", {"r"}, [](Real r, Real, Real, Real) { return Sqr(r) * kPi; }, "s", kCm2},
    {"s2", {"d"}, [](Real d, Real, Real, Real) { return (Sqr(d) * kPi) / 4; }, "s", kCm2},
    {"s3", {"o", "d"}, [](Real o, Real d, Real, Real) { return (o * d) / 4; }, "s", kCm2},
    {"o1", {"r"}, [](Real r, Real, Real, Real) { return kTwoPi * r; }, "o", kCm},
    {"o2", {"d"}, [](Real d, Real, Real, Real) { return kPi * d; }, "o", kCm},
    {"o3", {"s"}, [](Real s, Real, Real, Real) { return Sqrt(kPi * s) * 2; }, "o", kCm},
    {"r1", {"o"}, [](Real o, Real, Real, Real) { return o / kTwoPi; }, "r", kCm},
    {"r2", {"s"}, [](Real s, Real, Real, Real) { return Sqrt(s / kPi); }, "r", kCm},
    {"r3", {"d"}, [](Real d, Real, Real, Real) { return d / 2; }, "r", kCm},
    {"d1", {"r"}, [](Real r, Real, Real, Real) { return 2 * r; }, "d", kCm},
    {"d2", {"s"}, [](Real s, Real, Real, Real) { return Sqrt((4 * s) / kPi); }, "d", kCm},
    {"d3", {"o"}, [](Real o, Real, Real, Real) { return o / kPi; }, "d", kCm},
};

}  // namespace

void CircleCalc() {
  RunFigureDialog({
      .header = {" r-poloměr, s-obsah, o-obvod, d-průměr"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (d,s,o nebo r)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
