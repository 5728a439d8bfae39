#include "arithmetic/root_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "dialog/fault.h"
#include "harness.h"
#include "stepping_root.h"

namespace veldor {
namespace {

struct Case {
  double x;
  int n, decimals;
  std::int64_t multiple;
};

TEST(RootSearchTest, ExactPowersTiesAndSmallValues) {
  const std::vector<Case> cases = {
      {27, 3, 0, 3},      {10, 3, 0, 2},      {2, 3, 2, 126},   {8, 3, 1, 20},
      {64, 6, 0, 2},      {1, 4, 4, 10000},   {1.331, 3, 1, 11}, {0.001, 3, 1, 1},
      {17.5, 3, 0, 2},    // (8 + 27) / 2: equal distance, the smaller candidate stays
      {4.5, 3, 0, 1},     // (1 + 8) / 2
      {48.5, 4, 0, 2},    // (16 + 81) / 2
      {0.5, 3, 0, 0},     // the first step lies as far as 0 does: nothing chosen
      {0.49, 3, 0, 0},
      {0.51, 3, 0, 1},
      {1e-30, 5, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.n << " " << c.decimals);
    EXPECT_EQ(RootStepMultiple(c.x, c.n, c.decimals), c.multiple);
    EXPECT_EQ(SteppingMultiple(c.x, c.n, c.decimals), c.multiple);
  }
  // Just above a tie the larger candidate wins.
  EXPECT_EQ(RootStepMultiple(std::nextafter(17.5, 18.0), 3, 0), 3);
  EXPECT_EQ(SteppingMultiple(std::nextafter(17.5, 18.0), 3, 0), 3);
}

TEST(RootSearchTest, AgreesWithSteppingOnEveryDegreeAndDecimals) {
  std::mt19937_64 random(7);
  for (int n = 3; n <= 6; ++n) {
    for (int d = 0; d <= 4; ++d) {
      // Roots up to about 3000 steps, so that the oracle finishes quickly.
      const double largest_root = 3000 * std::pow(10.0, -d);
      std::uniform_real_distribution<double> root(0, largest_root);
      for (int k = 0; k < 150; ++k) {
        const double x = std::pow(root(random), n);
        ASSERT_EQ(RootStepMultiple(x, n, d), SteppingMultiple(x, n, d)) << x << " " << n << " " << d;
      }
      // Exact whole powers and the halfway points between neighbours.
      if (d == 0) {
        for (std::int64_t m = 1; m <= 40; ++m) {
          const double power = std::pow(static_cast<double>(m), n);
          const double next = std::pow(static_cast<double>(m + 1), n);
          for (const double x : {power, (power + next) / 2, std::nextafter(power, 0.0)}) {
            ASSERT_EQ(RootStepMultiple(x, n, d), SteppingMultiple(x, n, d)) << x << " " << n;
          }
        }
      }
    }
  }
}

// The sphere's case, cube roots to thousandths: exact cubes of a multiple and values just
// beside them, either side of the midpoint between two cubes, and volumes of every size
// that the stepping search still finishes.
double CubeOfThousandths(std::int64_t k) {
  const double c = static_cast<double>(k) / 1000;
  return c * c * c;
}

TEST(RootSearchTest, CubeRootsToThousandthsAgreeWithStepping) {
  std::vector<double> volumes = {4.18867, 1.0, 8.0, 27.0, 1e-9, 2e-9, 1.2e-9, 5.1e-10, 0.001, 0.5,
                                 999.0, 1000.0, 1e9, 123456789.0, 1e12 + 1};
  for (std::int64_t k : {1, 2, 7, 10, 99, 100, 999, 1000, 1001, 1234, 12345, 54321, 99999}) {
    const double cube = CubeOfThousandths(k);
    EXPECT_EQ(RootStepMultiple(cube, 3, 3), k);
    for (double factor : {1.0, 1 + 1e-9, 1 - 1e-9, 1 + 1e-6, 1 - 1e-6}) volumes.push_back(cube * factor);
  }
  for (std::int64_t k : {1, 5, 100, 1000, 4321, 20000}) {
    const double midpoint = (CubeOfThousandths(k) + CubeOfThousandths(k + 1)) / 2;
    EXPECT_EQ(RootStepMultiple(midpoint * (1 - 1e-9), 3, 3), k);
    EXPECT_EQ(RootStepMultiple(midpoint * (1 + 1e-9), 3, 3), k + 1);
    volumes.push_back(midpoint * (1 - 1e-9));
    volumes.push_back(midpoint * (1 + 1e-9));
  }
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> exponent(-8.9, 6.0);
  for (int i = 0; i < 300; ++i) volumes.push_back(std::pow(10.0, exponent(random)));
  for (const double x : volumes) ASSERT_EQ(RootStepMultiple(x, 3, 3), SteppingMultiple(x, 3, 3)) << x;
}

TEST(RootSearchTest, NearTiesAreDecidedExactly) {
  // The two neighbouring cubes lie equally far from x to within 10⁻¹⁹ of x, closer than an
  // 80-bit long double tells apart: the exact comparison chooses the nearer, the smaller or
  // the larger, on every host alike.
  const std::vector<Case> cases = {
      {0x1.058e09a3744a1p+13, 3, 3, 20304},
      {0x1.5f8cb68050cc9p+15, 3, 3, 35569},
      {0x1.f355bdd47e183p+102, 3, 3, 21465310711088},
      {0x1.fab88d4fa2fbcp+126, 3, 3, 5522080969657756},
  };
  for (const Case& c : cases) EXPECT_EQ(RootStepMultiple(c.x, c.n, c.decimals), c.multiple) << c.x;
}

long double Power(long double base, int n) {
  long double power = 1;
  for (int i = 0; i < n; ++i) power *= base;
  return power;
}

TEST(RootSearchTest, HugeValuesGiveTheNearestMultiple) {
  // Far beyond what stepping could reach: the multiple lies within one step of the root,
  // and a perfect power of a multiple is found exactly.
  for (int n = 3; n <= 6; ++n) {
    for (int d = 0; d <= 4; ++d) {
      for (const double x : {1e30, 1.7e38, 123456789.0e20, 9.99e37}) {
        // Within one step of the root: (k - 1)^n <= x * 10^(d * n) <= (k + 1)^n, as products
        // of long doubles, which are exact enough wherever long double is wider than double
        // (powl may be no more than pow, as on wasm).
        const std::int64_t k = RootStepMultiple(x, n, d);
        const long double scaled = x * Power(10.0L, d * n);
        EXPECT_LE(Power(static_cast<long double>(k - 1), n), scaled) << x << " " << n << " " << d;
        EXPECT_GE(Power(static_cast<long double>(k + 1), n), scaled) << x << " " << n << " " << d;
      }
    }
  }
  EXPECT_EQ(RootStepMultiple(1e36, 3, 4), 10000000000000000);  // (10^12)^3
  EXPECT_EQ(RootStepMultiple(1e30, 4, 4), 316227766017);        // 31622776.60168…
}

TEST(RootSearchTest, SignsAndZero) {
  EXPECT_EQ(SteppedRoot(0, 4, 2), Real(0));
  EXPECT_EQ(SteppedRoot(-27, 3, 0), Real(-3));
  EXPECT_EQ(SteppedRoot(-2, 5, 3), -SteppedRoot(2, 5, 3));
  EXPECT_EQ(SteppedRoot(2, 3, 2), Real(1.26));
  EXPECT_EQ(FaultCodeOf([] { SteppedRoot(-16, 4, 0); }), kFaultInvalid);
  EXPECT_EQ(FaultCodeOf([] { SteppedRoot(-1e-30, 6, 4); }), kFaultInvalid);
}

}  // namespace
}  // namespace veldor
