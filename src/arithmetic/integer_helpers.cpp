#include "arithmetic/integer_helpers.h"

#include <numeric>
#include <vector>

#include "dialog/fault.h"
#include "platform/console.h"

namespace veldor {
namespace {

// |n| without overflow, also for the most negative value.
std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// The primes below 2^16, enough to find a divisor of every 32-bit number by trial division
// up to its square root. Made once, on first use.
const std::vector<std::uint32_t>& SmallPrimes() {
  static const std::vector<std::uint32_t> primes = [] {
    constexpr std::uint32_t kLimit = 1u << 16;
    std::vector<bool> composite(kLimit, false);
    std::vector<std::uint32_t> found;
    for (std::uint32_t p = 2; p < kLimit; ++p) {
      if (composite[p]) continue;
      found.push_back(p);
      for (std::uint32_t m = p * p; m < kLimit; m += p) composite[m] = true;
    }
    return found;
  }();
  return primes;
}

// The smallest divisor >= 2 of n >= 2, trying the primes from index `from` on up to the
// square root (the caller knows no smaller prime divides n); n itself when there is none.
// `from` is left at the divisor's index.
std::uint32_t SmallestDivisor(std::uint32_t n, std::size_t& from) {
  const std::vector<std::uint32_t>& primes = SmallPrimes();
  for (; from < primes.size(); ++from) {
    const std::uint32_t p = primes[from];
    if (std::uint64_t{p} * p > n) break;
    if (n % p == 0) return p;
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
  if (m < 2) return false;
  const auto value = static_cast<std::uint32_t>(m);
  std::size_t from = 0;
  return SmallestDivisor(value, from) == value;
}

std::string PrimeFactorsText(std::int32_t n) {
  if (n == 0) return "0";
  if (n == 1 || n == -1) return "1";
  std::string text = n < 0 ? "-" : "";
  auto rest = static_cast<std::uint32_t>(Magnitude(n));
  // The factors come in ascending order, so the search for the next one may go on from the
  // last one found: no smaller divisor is left.
  std::size_t from = 0;
  for (;;) {
    const std::uint32_t factor = SmallestDivisor(rest, from);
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

Terms ReduceTerms(std::int64_t a, std::int64_t b) {
  if (a == b) return {.num = 1, .den = 1};
  // Negative divisors come from two negative terms (GcdPair gives the larger of them) and
  // divide with truncation, as the counting reduction does.
  for (;;) {
    const std::int64_t g = GcdPair(a, b);
    if (g == 0 || g == 1) break;
    a = CheckedDivide(a, g);
    b = CheckedDivide(b, g);
  }
  return {.num = a, .den = b};
}

CombinedTerms CombineFractions(std::int64_t A, std::int64_t B, std::int64_t C, std::int64_t D,
                               char operation, Terms given) {
  auto& [num, den] = given;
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
  return {.unreduced = given, .reduced = ReduceTerms(num, den)};
}

}  // namespace veldor
