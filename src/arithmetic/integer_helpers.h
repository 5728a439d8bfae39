// Whole-number helpers shared by the fraction, prime, angle and electricity calculators:
// a primality test, the prime factorisation, the least common multiple and the greatest
// common divisor of two numbers, the reduction of a fraction and the four operations on
// two fractions.
//
// Their results at 0, 1, negative numbers and equal arguments are those of the plain
// counting searches pupils learn (count up to the common multiple, try every divisor) and
// show through in the calculators: GcdPair gives 0 for coprime numbers, ReduceTerms leaves
// the signs where they stood. The searches themselves are fast (Euclid, trial division up to
// the square root). Products and common multiples are computed in 64 bits; a result beyond
// that is fault 205.
#pragma once

#include <cstdint>
#include <string>

namespace veldor {

// True when |n| is a prime.
bool IsPrime(std::int32_t n);

// The prime factorisation of n: the factors in ascending order joined by "*" without
// blanks, "-" before them for n <= -2; "0" for 0 and "1" for 1 and -1.
// 360 gives 2*2*2*3*3*5, -12 gives -2*2*3.
std::string PrimeFactorsText(std::int32_t n);
// Writes PrimeFactorsText(n) at the cursor.
void WritePrimeFactors(std::int32_t n);

// The least common multiple of |a| and |b|; fault 200 when a or b is 0.
std::int64_t LcmPair(std::int64_t a, std::int64_t b);

// The greatest common divisor of a and b when it is at least 2, else 0. When the larger
// argument is below 2 it is the result itself: GcdPair(1, 1) = 1, GcdPair(0, 0) = 0,
// GcdPair(-3, -6) = -3.
std::int64_t GcdPair(std::int64_t a, std::int64_t b);

// The two terms of a fraction, num/den.
struct Terms {
  std::int64_t num = 0;
  std::int64_t den = 0;
};

// a/b divided by the divisors GcdPair finds, until it finds 0 or 1; a = b gives 1/1. Signs
// stay where they stood: -4/6 gives -2/3, 4/-6 gives 2/-3, 6/0 gives 1/0.
Terms ReduceTerms(std::int64_t a, std::int64_t b);

struct CombinedTerms {
  Terms unreduced;  // A/B operation C/D
  Terms reduced;    // the same after ReduceTerms
};

// A/B operation C/D, before and after reduction:
//   '+', '-': den = LcmPair(B, D), num = A * (den / B) +- C * (den / D)
//   '*':      den = B * D,         num = A * C
//   ':':      den = B * C,         num = A * D
// Any other operation leaves the terms as the caller had them (`given`); they are reduced
// all the same. Fault 200 for '+' and '-' with B or D = 0.
CombinedTerms CombineFractions(std::int64_t A, std::int64_t B, std::int64_t C, std::int64_t D,
                               char operation, Terms given = {});

}  // namespace veldor
