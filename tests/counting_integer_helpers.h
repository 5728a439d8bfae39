// The counting searches whose results the integer helpers keep, step for step as pupils do
// them: count up to the common multiple, try every divisor. They are the oracles of the
// helpers' tests and the yardstick of their benchmarks; their running time grows with the
// values (LcmPair as the multiple, GcdPair as the larger argument, the factorisation as the
// sum of the factors).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "arithmetic/integer_helpers.h"
#include "dialog/fault.h"

namespace veldor::counting {

inline bool IsPrime(std::int64_t n) {
  bool result = true;
  if (n < 0) n = -n;
  const auto limit = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n))) + 1;
  for (std::int64_t i = 2; i <= limit; ++i) {
    if ((n / i) * i == n) result = false;
  }
  if (n < 2) result = false;
  if (n == 2 || n == 3 || n == 5 || n == 7) result = true;
  return result;
}

inline std::string PrimeFactorsText(std::int64_t n) {
  if (n == 0) return "0";
  if (n == 1 || n == -1) return "1";
  std::string text;
  if (n <= -2) {
    text = "-";
    n = -n;
  }
  while (n != 1) {
    std::int64_t d = 2;
    while (n % d != 0) ++d;
    n /= d;
    text += std::to_string(d);
    if (n != 1) text += "*";
  }
  return text;
}

inline std::int64_t LcmPair(std::int64_t a, std::int64_t b) {
  const std::int64_t product = a * b;
  std::int64_t c = 0;
  bool found = false;
  do {
    ++c;
    if (a == 0) ThrowFault(kFaultDivisionByZero);
    found = c % a == 0;
    if (found) {
      if (b == 0) ThrowFault(kFaultDivisionByZero);
      found = c % b == 0;
    }
  } while (!found && c != product);
  return c;
}

inline std::int64_t GcdPair(std::int64_t a, std::int64_t b) {
  const std::int64_t m = a > b ? a : b;
  if (m < 2) return m;
  std::int64_t result = 0;
  for (std::int64_t i = 2; i <= m; ++i) {
    if (a % i == 0 && b % i == 0) result = i;
  }
  return result;
}

inline Terms ReduceTerms(std::int64_t a, std::int64_t b) {
  if (a == b) return {.num = 1, .den = 1};
  std::int64_t g = 0;
  do {
    g = GcdPair(a, b);
    if (g != 0 && g != 1) {
      a /= g;
      b /= g;
    }
  } while (g != 0 && g != 1);
  return {.num = a, .den = b};
}

inline CombinedTerms CombineFractions(std::int64_t A, std::int64_t B, std::int64_t C, std::int64_t D,
                                      char operation, Terms given = {}) {
  auto& [num, den] = given;
  if (operation == '+' || operation == '-') {
    den = LcmPair(B, D);
    num = operation == '+' ? A * (den / B) + C * (den / D) : A * (den / B) - C * (den / D);
  } else if (operation == '*') {
    den = B * D;
    num = A * C;
  } else if (operation == ':') {
    den = B * C;
    num = A * D;
  }
  return {.unreduced = given, .reduced = ReduceTerms(num, den)};
}

}  // namespace veldor::counting
