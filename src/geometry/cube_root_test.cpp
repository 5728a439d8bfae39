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

}  // namespace
}  // namespace veldor
