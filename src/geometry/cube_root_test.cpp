#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "dialog/fault.h"
#include "geometry/geometry.h"
#include "harness.h"
#include "stepping_cube_root.h"

namespace veldor {
namespace {

// Results are compared as their multiple of 0.001: the stepping search's candidates carry
// the rounding of a thousand additions per unit.
std::int64_t Thousandths(Real r) { return std::llround(r.value() * 1000); }

void ExpectSameAsStepping(double x) {
  SCOPED_TRACE(testing::Message() << "volume " << x);
  const std::optional<Real> stepped = SteppingCubeRoot(x);
  EXPECT_EQ(Thousandths(CubeRootBySteps(x)), stepped ? Thousandths(*stepped) : 0);
}

double CubeOf(std::int64_t thousandths) {
  const double c = static_cast<double>(thousandths) / 1000;
  return c * c * c;
}

TEST(CubeRootByStepsTest, EdgeVolumes) {
  for (double x : {4.18867, 1.0, 8.0, 27.0, 1e-9, 2e-9, 1.2e-9, 0.001, 0.5, 999.0, 1000.0}) {
    ExpectSameAsStepping(x);
  }
  EXPECT_EQ(Thousandths(CubeRootBySteps(4.18867 * 3 / 12.566)), 1000);
}

TEST(CubeRootByStepsTest, ExactCubesAndJustAboveAndBelow) {
  for (std::int64_t k : {1, 2, 7, 10, 99, 100, 999, 1000, 1001, 1234, 12345, 54321, 99999}) {
    const double x = CubeOf(k);
    for (double factor : {1.0, 1 + 1e-9, 1 - 1e-9, 1 + 1e-6, 1 - 1e-6}) ExpectSameAsStepping(x * factor);
    EXPECT_EQ(Thousandths(CubeRootBySteps(x)), k);
  }
}

TEST(CubeRootByStepsTest, EitherSideOfTheMidpointBetweenTwoCubes) {
  for (std::int64_t k : {1, 5, 100, 1000, 4321, 20000}) {
    const double midpoint = (CubeOf(k) + CubeOf(k + 1)) / 2;
    SCOPED_TRACE(k);
    EXPECT_EQ(Thousandths(CubeRootBySteps(midpoint * (1 - 1e-9))), k);
    EXPECT_EQ(Thousandths(CubeRootBySteps(midpoint * (1 + 1e-9))), k + 1);
    ExpectSameAsStepping(midpoint * (1 - 1e-9));
    ExpectSameAsStepping(midpoint * (1 + 1e-9));
  }
}

TEST(CubeRootByStepsTest, ManyVolumesAgreeWithTheSteppingSearch) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> exponent(-8.9, 6.0);
  for (int i = 0; i < 300; ++i) ExpectSameAsStepping(std::pow(10.0, exponent(random)));
}

TEST(CubeRootByStepsTest, LargeVolumesWhereSteppingStillFinishes) {
  for (double x : {1e9, 123456789.0, 1e12 + 1}) ExpectSameAsStepping(x);
}

TEST(CubeRootByStepsTest, VolumesUpToTheRangeOfReal) {
  // Beyond the stepping search's reach the result must still be the nearest thousandth.
  for (double x : {1e15, 3.3e20, 1e30, 1e38, 1.7e38}) {
    SCOPED_TRACE(x);
    const long double root = std::cbrt(static_cast<long double>(x));
    const double result = CubeRootBySteps(x).value();
    const double spacing = std::nextafter(result, 2 * result) - result;  // a double's own rounding
    EXPECT_LE(std::fabs(static_cast<long double>(result) - root), 0.0005L + spacing);
  }
}

TEST(CubeRootByStepsTest, ZeroTinyAndNegativeVolumes) {
  // The search chooses nothing up to 0.0000000005; that is nearest to 0.
  for (double x : {0.0, 1e-20, 1e-12, 4.9e-10}) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(SteppingCubeRoot(x).has_value());
    EXPECT_EQ(CubeRootBySteps(x).value(), 0.0);
  }
  EXPECT_EQ(Thousandths(CubeRootBySteps(5.1e-10)), 1);
  ExpectSameAsStepping(5.1e-10);
  EXPECT_EQ(FaultCodeOf([] { CubeRootBySteps(-1); }), kFaultInvalid);
}

}  // namespace
}  // namespace veldor
