/*
 * Arithmetic results pass through the checking constructor, so overflow, NaN and tiny values are
 * handled in one place.
 */
#include "dialog/real.h"

#include <cmath>

#include "dialog/fault.h"

namespace veldor {

Real::Real(double value) {
  // Needed first: both comparisons below are false for NaN, which would then be stored.
  if (std::isnan(value)) ThrowFault(kFaultInvalid);
  if (std::fabs(value) > kRealMax) ThrowFault(kFaultOutOfRange);
  value_ = std::fabs(value) < kRealMin ? 0.0 : value;
}

Real operator/(Real a, Real b) {
  // Tested before dividing, as 1 / 0 would otherwise be reported as out of range and 0 / 0 as
  // invalid.
  if (b.value_ == 0) ThrowFault(kFaultDivisionByZero);
  return Real(a.value_ / b.value_);
}

Real Sqr(Real x) { return x * x; }

Real Sqrt(Real x) {
  if (x.value() < 0) ThrowFault(kFaultInvalid);
  return Real(std::sqrt(x.value()));
}

Real Abs(Real x) { return Real(std::fabs(x.value())); }
Real Sin(Real x) { return Real(std::sin(x.value())); }
Real Cos(Real x) { return Real(std::cos(x.value())); }
Real ArcTan(Real x) { return Real(std::atan(x.value())); }

Real Frac(Real x) { return Real(x.value() - std::trunc(x.value())); }

std::int32_t Trunc(Real x) {
  const double whole = std::trunc(x.value());
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) ThrowFault(kFaultInvalid);
  return static_cast<std::int32_t>(whole);
}

}  // namespace veldor
