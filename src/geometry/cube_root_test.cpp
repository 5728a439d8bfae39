#include <gtest/gtest.h>

#include "dialog/fault.h"
#include "geometry/geometry.h"
#include "harness.h"

namespace veldor {
namespace {

TEST(CubeRootByStepsTest, TheSpheresVolumes) {
  // r from V = 4.18867: the candidate 1.000 lies nearer than 1.001.
  EXPECT_EQ(CubeRootBySteps(Real(4.18867) * 3 / 12.566), Real(1));
  EXPECT_EQ(CubeRootBySteps(27), Real(3));
  EXPECT_EQ(CubeRootBySteps(2), Real(1.26));
}

TEST(CubeRootByStepsTest, ZeroTinyAndNegativeVolumes) {
  // No candidate comes nearer than 0 up to 0.0000000005; that is nearest to 0.
  for (double x : {0.0, 1e-20, 1e-12, 4.9e-10}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(CubeRootBySteps(x).value(), 0.0);
  }
  EXPECT_EQ(CubeRootBySteps(5.1e-10), Real(0.001));
  EXPECT_EQ(FaultCodeOf([] { CubeRootBySteps(-1); }), kFaultInvalid);
}

TEST(CubeRootByStepsTest, NearTiesGoToTheExactlyNearerCube) {
  // Volumes whose two neighbouring cubes lie equally far to within 10⁻¹⁹ of the volume:
  // the choice is made exactly, so every host gives the same result.
  const struct {
    double x;
    double root;
  } cases[] = {
      {0x1.058e09a3744a1p+13, 20.304},  // 8369.7547062955
      {0x1.5f8cb68050cc9p+15, 35.569},  // 44998.3564477205
      {0x1.f355bdd47e183p+102, 21465310711.088},
      {0x1.fab88d4fa2fbcp+126, 5522080969657.756},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(CubeRootBySteps(c.x), Real(c.root));
  }
}

}  // namespace
}  // namespace veldor
