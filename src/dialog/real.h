// Real: the number type of every calculator value. A double that keeps the range of the
// PC's 48-bit real: a result beyond about 1.7e38 is a fault (205), one below 2.9e-39 becomes
// 0, division by 0 is a fault (200), the root of a negative number and truncating a value
// outside the 32-bit range are faults (207). Calculators read like their formulas:
//   Real s = r * r * 4 * 3.1415;
#pragma once

#include <compare>
#include <cstdint>

namespace veldor {

inline constexpr double kRealMax = 1.7e38;
inline constexpr double kRealMin = 2.9e-39;

class Real {
 public:
  constexpr Real() = default;
  Real(double value);  // NOLINT: implicit, so that constants and whole numbers mix in
  Real(int value) : Real(static_cast<double>(value)) {}                   // NOLINT
  Real(std::int64_t value) : Real(static_cast<double>(value)) {}          // NOLINT

  double value() const { return value_; }

  friend Real operator+(Real a, Real b) { return Real(a.value_ + b.value_); }
  friend Real operator-(Real a, Real b) { return Real(a.value_ - b.value_); }
  friend Real operator*(Real a, Real b) { return Real(a.value_ * b.value_); }
  friend Real operator/(Real a, Real b);
  Real operator-() const { return Real(-value_); }
  Real& operator+=(Real b) { return *this = *this + b; }
  Real& operator-=(Real b) { return *this = *this - b; }
  Real& operator*=(Real b) { return *this = *this * b; }
  Real& operator/=(Real b) { return *this = *this / b; }

  friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
  friend auto operator<=>(Real a, Real b) { return a.value_ <=> b.value_; }

 private:
  double value_ = 0;
};

Real Sqr(Real x);
Real Sqrt(Real x);  // fault 207 for x < 0
Real Abs(Real x);
Real Sin(Real x);
Real Cos(Real x);
Real ArcTan(Real x);
Real Frac(Real x);  // x less its whole part (towards zero)
// Towards zero, as a 32-bit whole number; fault 207 when that does not fit.
std::int32_t Trunc(Real x);

}  // namespace veldor
