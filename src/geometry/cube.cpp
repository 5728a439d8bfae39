#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

// Only the edge needs a choice; it cannot be found from the volume.
constexpr FollowUp kFollowUps[] = {
    {.after = "a", .intro = kKnownValuesLine, .question = " 1:S    2:u    vaše volba : "_cp},
};

// √3 is taken at run time.
constexpr FigureCase kCases[] = {
    {"S", {"a"}, [](Real a) { return (a * a) * 6; }, "S", kCm2},
    {"V", {"a"}, [](Real a) { return (a * a) * a; }, "V", kCm3},
    {"u", {"a"}, [](Real a) { return Sqrt(3) * a; }, "u", kCm},
    {"a1", {"S"}, [](Real S) { return Sqrt(S / 6); }, "a", kCm},
    {"a2", {"u"}, [](Real u) { return u / Sqrt(3); }, "a", kCm},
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
