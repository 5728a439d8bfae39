#include "arithmetic/integer_helpers.h"

#include <numeric>

#include "dialog/fault.h"
#include "platform/console.h"

namespace veldor {
namespace {

// |n| without overflow, also for the most negative value.
std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// The smallest divisor of n >= 2 from `from` upward, by trial division up to the square root;
// n itself when there is none below it.
std::uint32_t SmallestDivisor(std::uint32_t n, std::uint32_t from) {
  if (from <= 2) {
    if (n % 2 == 0) return 2;
    from = 3;
  }
  if (from % 2 == 0) ++from;
  for (std::uint64_t d = from; d * d <= n; d += 2) {
    if (n % d == 0) return static_cast<std::uint32_t>(d);
  }
  return n;
}

std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) ThrowFault(kFaultOutOfRange);
  return product;
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) ThrowFault(kFaultOutOfRange);
  return sum;
}

std::int64_t CheckedDivide(std::int64_t a, std::int64_t b) {
  if (b == 0) ThrowFault(kFaultDivisionByZero);
  if (b == -1 && a == INT64_MIN) ThrowFault(kFaultOutOfRange);
  return a / b;
}

}  // namespace

bool IsPrime(std::int32_t n) {
  const std::uint64_t m = Magnitude(n);
  if (m < 2 || m > UINT32_MAX) return false;
  const auto value = static_cast<std::uint32_t>(m);
  return SmallestDivisor(value, 2) == value;
}

std::string PrimeFactorsText(std::int32_t n) {
  if (n == 0) return "0";
  if (n == 1 || n == -1) return "1";
  std::string text = n < 0 ? "-" : "";
  auto rest = static_cast<std::uint32_t>(Magnitude(n));
  // The factors come in ascending order, so the search for the next one may go on from the
  // last one found: no smaller divisor is left.
  std::uint32_t factor = 2;
  for (;;) {
    factor = SmallestDivisor(rest, factor);
    rest /= factor;
    text += std::to_string(factor);
    if (rest == 1) return text;
    text += '*';
  }
}

void WritePrimeFactors(std::int32_t n) { Write(PrimeFactorsText(n)); }

std::int64_t LcmPair(std::int64_t a, std::int64_t b) {
  if (a == 0 || b == 0) ThrowFault(kFaultDivisionByZero);
  const std::uint64_t ma = Magnitude(a);
  const std::uint64_t mb = Magnitude(b);
  const std::uint64_t quotient = ma / std::gcd(ma, mb);
  if (quotient > static_cast<std::uint64_t>(INT64_MAX) / mb) ThrowFault(kFaultOutOfRange);
  return static_cast<std::int64_t>(quotient * mb);
}

std::int64_t GcdPair(std::int64_t a, std::int64_t b) {
  const std::int64_t larger = a > b ? a : b;
  if (larger < 2) return larger;
  // The greatest common divisor divides the larger (positive) argument, so the search up to
  // it always reaches it; 1 is never reported.
  const std::uint64_t gcd = std::gcd(Magnitude(a), Magnitude(b));
  return gcd >= 2 ? static_cast<std::int64_t>(gcd) : 0;
}

void ReduceTerms(std::int64_t a, std::int64_t b, std::int64_t& ra, std::int64_t& rb) {
  if (a == b) {
    ra = 1;
    rb = 1;
    return;
  }
  // Negative divisors come from two negative terms (GcdPair gives the larger of them) and
  // divide with truncation, as the counting reduction does.
  for (;;) {
    const std::int64_t g = GcdPair(a, b);
    if (g == 0 || g == 1) break;
    a = CheckedDivide(a, g);
    b = CheckedDivide(b, g);
  }
  ra = a;
  rb = b;
}

void CombineFractions(std::int64_t A, std::int64_t B, std::int64_t C, std::int64_t D,
                      char operation, std::int64_t& num, std::int64_t& den, std::int64_t& rnum,
                      std::int64_t& rden) {
  switch (operation) {
    case '+':
    case '-': {
      den = LcmPair(B, D);
      const std::int64_t left = CheckedMultiply(A, den / B);
      const std::int64_t right = CheckedMultiply(C, den / D);
      num = CheckedAdd(left, operation == '+' ? right : CheckedMultiply(right, -1));
      break;
    }
    case '*':
      den = CheckedMultiply(B, D);
      num = CheckedMultiply(A, C);
      break;
    case ':':
      den = CheckedMultiply(B, C);
      num = CheckedMultiply(A, D);
      break;
    default:
      break;
  }
  ReduceTerms(num, den, rnum, rden);
}

}  // namespace veldor
