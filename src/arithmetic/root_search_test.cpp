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
