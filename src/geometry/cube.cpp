#include "geometry/figure_dialog.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// Only the edge needs a choice; it cannot be found from the volume.
constexpr FollowUp kFollowUps[] = {
    {"a", false, kKnownValuesLine, " 1:S    2:u    vaše volba : "_cp},
};

// √3 is taken at run time.
constexpr FigureCase kCases[] = {
    {"S", {"a"}, [](Real a, Real, Real, Real) { return (a * a) * 6; }, "S", kCm2},
    {"V", {"a"}, [](Real a, Real, Real, Real) { return (a * a) * a; }, "V", kCm3},
    {"u", {"a"}, [](Real a, Real, Real, Real) { return Sqrt(3) * a; }, "u", kCm},
    {"a1", {"S"}, [](Real S, Real, Real, Real) { return Sqrt(S / 6); }, "a", kCm},
    {"a2", {"u"}, [](Real u, Real, Real, Real) { return u / Sqrt(3); }, "a", kCm},
};

}  // namespace

void CubeCalc() {
  RunFigureDialog({
      .header = {" a-strana, S-povrch, V-objem, u-tělesová úhlopříčka"_cp, kCentimetresLine},
      .target_question = " Co chcete vypočítat? (a,S,V nebo u)  : "_cp,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
