#include "arithmetic/root_search.h"

#include <array>
#include <cmath>

#include "dialog/fault.h"

namespace veldor {
namespace {

// Unsigned whole numbers of up to 384 bits: enough for (candidate · 10^d)^6 against
// x · 10^(6d) scaled to whole numbers, x anywhere in the range of Real.
class Wide {
 public:
  explicit Wide(std::uint64_t value = 0) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  }

  friend Wide operator*(const Wide& a, const Wide& b) {
    Wide product;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; i + j < kLimbs; ++j) {
        const std::uint64_t cell = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
        product.limbs_[i + j] = static_cast<std::uint32_t>(cell);
        carry = cell >> 32;
      }
    }
    return product;
  }

  friend Wide operator+(const Wide& a, const Wide& b) {
    Wide sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const std::uint64_t cell = std::uint64_t{a.limbs_[i]} + b.limbs_[i] + carry;
      sum.limbs_[i] = static_cast<std::uint32_t>(cell);
      carry = cell >> 32;
    }
    return sum;
  }

  Wide Shifted(int bits) const {
    Wide shifted;
    const int whole = bits / 32;
    const int part = bits % 32;
    for (int i = kLimbs - 1; i >= whole; --i) {
      std::uint64_t cell = std::uint64_t{limbs_[i - whole]} << part;
      if (part > 0 && i - whole - 1 >= 0) cell |= limbs_[i - whole - 1] >> (32 - part);
      shifted.limbs_[i] = static_cast<std::uint32_t>(cell);
    }
    return shifted;
  }

  friend auto operator<=>(const Wide& a, const Wide& b) {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }

 private:
  static constexpr int kLimbs = 12;
  std::array<std::uint32_t, kLimbs> limbs_{};
};

Wide Power(std::uint64_t base, int exponent) {
  Wide result(1);
  for (int i = 0; i < exponent; ++i) result = result * Wide(base);
  return result;
}

// x · 10^(degree · decimals) = target / 2^scale exactly, and k^degree compared with it as
// k^degree · 2^scale against target.
struct ScaledTarget {
  Wide target;
  int scale = 0;

  Wide Scaled(std::uint64_t k, int degree) const { return Power(k, degree).Shifted(scale); }
};

ScaledTarget ScaleTarget(double x, int degree, int decimals) {
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);  // x = fraction · 2^exponent
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int binary = exponent - 53;  // x = mantissa · 2^binary
  ScaledTarget scaled;
  scaled.target = Wide(mantissa) * Power(10, degree * decimals);
  if (binary >= 0) {
    scaled.target = scaled.target.Shifted(binary);
  } else {
    scaled.scale = -binary;
  }
  return scaled;
}

}  // namespace

std::int64_t RootStepMultiple(double x, int degree, int decimals) {
  const ScaledTarget scaled = ScaleTarget(x, degree, decimals);
  // The largest multiple whose power does not pass x: estimated in long double, then
  // corrected by exact comparison.
  const long double estimate =
      std::floor(std::pow(static_cast<long double>(x), 1.0L / degree) * std::pow(10.0L, decimals));
  auto k = static_cast<std::int64_t>(estimate);
  while (k > 0 && scaled.Scaled(k, degree) > scaled.target) --k;
  while (scaled.Scaled(k + 1, degree) <= scaled.target) ++k;
  // The candidate just above is nearer only when its power passes x by strictly less than
  // k's power falls short: (k+1)^n - X < X - k^n.
  const Wide both = scaled.Scaled(k + 1, degree) + scaled.Scaled(k, degree);
  if (both < scaled.target + scaled.target) ++k;
  return k;
}

Real SteppedRoot(Real x, int degree, int decimals) {
  if (x == 0) return 0;
  if (x < 0 && degree % 2 == 0) ThrowFault(kFaultInvalid);
  // Dividing by the exact power of ten gives the decimal the multiple stands for as nearly
  // as a double can.
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double root = static_cast<double>(RootStepMultiple(std::fabs(x.value()), degree, decimals)) / scale;
  return x < 0 ? Real(-root) : Real(root);
}

}  // namespace veldor
