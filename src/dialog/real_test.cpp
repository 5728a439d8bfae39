/*
 * Pins the limits of Real from both sides, pairing values that just pass with values that just
 * fail. Faulting computations are wrapped in functions, so that FaultCodeOf can run them and give
 * back the code, 0 meaning no fault.
 */
#include "dialog/real.h"

#include <functional>
#include <string>

#include "dialog/fault.h"
#include "harness.h"

namespace veldor {
namespace {

// 1.7e38 itself is still allowed. Trunc checks the value after cutting its fraction, so
// 2147483647.9 and -2147483648.5 fit, while the next whole numbers outwards do not.
TEST(Real, RangeRules) {
  const struct {
    std::string what;
    std::function<void()> compute;
    int fault;
  } cases[] = {
      {"1e38 * 10", [] { Real(1e38) * 10; }, kFaultOutOfRange},
      {"-1e38 - 1e38", [] { Real(-1e38) - Real(1e38); }, kFaultOutOfRange},
      {"1e20 squared", [] { Sqr(Real(1e20)); }, kFaultOutOfRange},
      {"10 / 1e-38", [] { Real(10) / Real(1e-38); }, kFaultOutOfRange},
      {"1.7e38 + 0", [] { Real(1.7e38) + 0; }, 0},
      {"1 / 0", [] { Real(1) / Real(0); }, kFaultDivisionByZero},
      {"0 / 0", [] { Real(0) / Real(0); }, kFaultDivisionByZero},
      {"Sqrt(-1)", [] { Sqrt(Real(-1)); }, kFaultInvalid},
      {"Sqrt(0)", [] { Sqrt(Real(0)); }, 0},
      {"Trunc(2147483647.9)", [] { Trunc(Real(2147483647.9)); }, 0},
      {"Trunc(2147483648)", [] { Trunc(Real(2147483648.0)); }, kFaultInvalid},
      {"Trunc(-2147483648.5)", [] { Trunc(Real(-2147483648.5)); }, 0},
      {"Trunc(-2147483649)", [] { Trunc(Real(-2147483649.0)); }, kFaultInvalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FaultCodeOf(c.compute), c.fault);
  }
}

// The product 1e-40 lies below kRealMin and becomes 0 without a fault; 2e-39 and 3e-39 stand on
// either side of that limit.
TEST(Real, TinyResultsBecomeZero) {
  EXPECT_EQ((Real(1e-20) * Real(1e-20)).value(), 0.0);
  EXPECT_EQ(Real(2e-39).value(), 0.0);
  EXPECT_EQ(Real(3e-39).value(), 3e-39);
  EXPECT_EQ((Real(1e-30) / Real(1e10)).value(), 0.0);
}

TEST(Real, TruncGoesTowardsZero) {
  EXPECT_EQ(Trunc(Real(-2.7)), -2);
}

}  // namespace
}  // namespace veldor
