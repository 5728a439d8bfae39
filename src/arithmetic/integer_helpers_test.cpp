/*
 * Checks the whole-number helpers in two ways. Tables give written-out results for zeros, signs,
 * equal arguments and the limits of the integer types; sweeps over small ranges and random values
 * then compare the helpers with their counterparts in the counting namespace, which serve as the
 * oracle. Most of the tables put the oracle to the same test where the values allow it. Results
 * and faults are turned into text first, so one comparison covers both terms of a fraction as well
 * as a fault number.
 */
#include "arithmetic/integer_helpers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "counting_integer_helpers.h"
#include "dialog/fault.h"
#include "harness.h"
#include "platform/console.h"

namespace veldor {
namespace {

// The 32-bit limits are held in 64 bits, so that -kMin32 and kMax32 * (kMax32 - 1) can be computed
// in the tests without overflow.
constexpr std::int64_t kMax32 = 2147483647;
constexpr std::int64_t kMin32 = -2147483647 - 1;

// The fixed seed makes a full run repeat the same numbers. The generator is shared, so what a test
// draws also depends on the tests that ran before it in the same process.
std::mt19937_64& Random() {
  static std::mt19937_64 generator(20261222);
  return generator;
}

// Both ends are included, and low must not exceed high.
std::int64_t RandomIn(std::int64_t low, std::int64_t high) {
  return std::uniform_int_distribution<std::int64_t>(low, high)(Random());
}

// The value or the fault number, so that oracle and helper can be compared in one go.
template <typename F>
std::string Outcome(F compute) {
  // Only a Fault becomes text; any other exception passes through and fails the test.
  try {
    return std::to_string(compute());
  } catch (const Fault& fault) {
    return "fault " + std::to_string(fault.code);
  }
}

// The flag oracle selects the counting version. A fault is not caught here, which the INT64_MIN
// check relies on.
std::string ReducedText(std::int64_t a, std::int64_t b, bool oracle) {
  const Terms reduced = oracle ? counting::ReduceTerms(a, b) : ReduceTerms(a, b);
  return std::to_string(reduced.num) + "/" + std::to_string(reduced.den);
}

// An unknown operation must hand the given terms through. 11 and 13 have no common divisor, so
// they also survive the reduction and the text reads 11/13 = 11/13.
std::string CombinedText(std::int64_t A, std::int64_t B, std::int64_t C, std::int64_t D, char op,
                         bool oracle) {
  const Terms given{.num = 11, .den = 13};  // what the caller had: kept for an unknown operation
  CombinedTerms combined;
  try {
    combined = oracle ? counting::CombineFractions(A, B, C, D, op, given)
                      : CombineFractions(A, B, C, D, op, given);
  } catch (const Fault& fault) {
    return "fault " + std::to_string(fault.code);
  }
  const auto [num, den] = combined.unreduced;
  const auto [rnum, rden] = combined.reduced;
  return std::to_string(num) + "/" + std::to_string(den) + " = " + std::to_string(rnum) + "/" +
         std::to_string(rden);
}

TEST(IsPrimeTest, EdgeCases) {
  struct Case {
    std::int32_t n;
    bool prime;
  };
  // Primality goes by the absolute value, so -7 counts as prime. 65521 is the largest prime below
  // 2^16. The product 46349 * 46327 = 2147210123 shows its first divisor only at 46327, close to
  // its square root of about 46338, so a search that stopped early would call it prime.
  const std::vector<Case> cases = {
      {0, false},      {1, false},  {-1, false}, {2, true},   {3, true},
      {5, true},       {7, true},   {4, false},  {9, false},  {25, false},
      {-7, true},      {-2, true},  {49, false}, {121, false}, {65521, true},
      {2147483647, true}, {2147483646, false}, {-2147483647, true},
      {-2147483647 - 1, false},  // 2^31
      {46349 * 46327, false},    // a product of two primes just below the square-root limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(IsPrime(c.n), c.prime);
    // The oracle must meet the written values too, or its agreement in the next test would prove
    // little.
    EXPECT_EQ(counting::IsPrime(c.n), c.prime);
  }
}

TEST(IsPrimeTest, AgreesWithTheCountingTest) {
  for (std::int32_t n = -2000; n <= 50000; ++n) {
    ASSERT_EQ(IsPrime(n), counting::IsPrime(n)) << n;
  }
  for (int k = 0; k < 300; ++k) {
    // The lowest 32-bit value is left to the table above.
    const auto n = static_cast<std::int32_t>(RandomIn(kMin32 + 1, kMax32));
    ASSERT_EQ(IsPrime(n), counting::IsPrime(n)) << n;
  }
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(PrimeFactorsTest, EdgeCases) {
  struct Case {
    std::int32_t n;
    std::string text;
  };
  // 1024 is 2^10, hence one "2" and nine "*2"; -2^31 likewise has 31 twos behind a single minus
  // sign. In 46327*46349 the smaller factor comes first, although the product is written the other
  // way round.
  const std::vector<Case> cases = {
      {0, "0"},
      {1, "1"},
      {-1, "1"},
      {2, "2"},
      {-2, "-2"},
      {97, "97"},
      {360, "2*2*2*3*3*5"},
      {-12, "-2*2*3"},
      {1024, "2" + Repeated("*2", 9)},
      {49, "7*7"},
      {2147483647, "2147483647"},
      {-2147483647, "-2147483647"},
      {2147483646, "2*3*3*7*11*31*151*331"},
      {-2147483647 - 1, "-2" + Repeated("*2", 30)},
      {46349 * 46327, "46327*46349"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(PrimeFactorsText(c.n), c.text);
  }
}

TEST(PrimeFactorsTest, AgreesWithTheCountingSearch) {
  for (std::int32_t n = -3000; n <= 20000; ++n) {
    ASSERT_EQ(PrimeFactorsText(n), counting::PrimeFactorsText(n)) << n;
  }
  for (int k = 0; k < 300; ++k) {
    const auto n = static_cast<std::int32_t>(RandomIn(-2000000, 2000000));
    ASSERT_EQ(PrimeFactorsText(n), counting::PrimeFactorsText(n)) << n;
  }
}

class WritePrimeFactorsTest : public ScreenTest {};

// The x fills column 5, so the factors must start in column 6 with no blank between.
TEST_F(WritePrimeFactorsTest, WritesAtTheCursor) {
  GotoXY(5, 3);
  Write("x");
  WritePrimeFactors(-360);
  EXPECT_EQ(TrimmedRow(3), "    x-2*2*2*3*3*5");
}

TEST(LcmPairTest, EdgeCases) {
  struct Case {
    std::int64_t a, b;
    std::string result;
  };
  // Signs are dropped: -4 and 6 give 4 / 2 * 6 = 12. A zero on either side is a fault, not a
  // multiple of 0.
  const std::vector<Case> cases = {
      {4, 6, "12"},
      {5, 5, "5"},
      {-4, 6, "12"},
      {4, -6, "12"},
      {-4, -6, "12"},
      {1, 1, "1"},
      {-1, -1, "1"},
      {1, 7, "7"},
      {7, 1, "7"},
      {3, 4, "12"},
      {12, 4, "12"},
      {0, 5, "fault 200"},
      {5, 0, "fault 200"},
      {1, 0, "fault 200"},
      {0, 0, "fault 200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(Outcome([&] { return LcmPair(c.a, c.b); }), c.result);
    EXPECT_EQ(Outcome([&] { return counting::LcmPair(c.a, c.b); }), c.result);
  }
}

TEST(LcmPairTest, LargeValuesDoNotWrap) {
  // Neighbouring numbers share no divisor, so their least common multiple is the full product. It
  // still fits in 64 bits for two 32-bit values, unlike the pair next to INT64_MAX below.
  EXPECT_EQ(LcmPair(kMax32, kMax32 - 1), kMax32 * (kMax32 - 1));
  EXPECT_EQ(LcmPair(kMin32, kMax32), -kMin32 * kMax32);
  EXPECT_EQ(LcmPair(kMin32, kMin32), -kMin32);
  EXPECT_EQ(LcmPair(65536, 65536 * 3), 65536 * 3);
  // Common multiples beyond 64 bits cannot be shown.
  EXPECT_EQ(FaultCodeOf([] { LcmPair(INT64_MAX, INT64_MAX - 1); }), kFaultOutOfRange);
}

TEST(LcmPairTest, AgreesWithCountingUp) {
  for (std::int64_t a = -60; a <= 60; ++a) {
    for (std::int64_t b = -60; b <= 60; ++b) {
      // The grid includes 0 for a and b, so both versions must also agree on the fault.
      ASSERT_EQ(Outcome([&] { return LcmPair(a, b); }),
                Outcome([&] { return counting::LcmPair(a, b); }))
          << a << ", " << b;
    }
  }
  for (int k = 0; k < 2000; ++k) {
    const std::int64_t a = RandomIn(-400, 400);
    const std::int64_t b = RandomIn(-400, 400);
    ASSERT_EQ(Outcome([&] { return LcmPair(a, b); }),
              Outcome([&] { return counting::LcmPair(a, b); }))
        << a << ", " << b;
  }
}

TEST(GcdPairTest, EdgeCases) {
  struct Case {
    std::int64_t a, b, result;
  };
  // The larger argument decides. Below 2 it is returned as it is, so (1, -5) gives 1, (0, -7)
  // gives 0 and (-3, -6) gives -3; otherwise the divisor is positive, as in (-4, 6) giving 2, or 0
  // for coprime numbers.
  const std::vector<Case> cases = {
      {12, 18, 6}, {3, 4, 0},   {0, 6, 6},     {6, 0, 6},   {7, 7, 7},  {1, 1, 1},
      {0, 0, 0},   {1, -5, 1},  {-5, 1, 1},    {-3, -6, -3}, {-6, -3, -3}, {-1, -1, -1},
      {0, 1, 1},   {-4, 6, 2},  {-12, 6, 6},   {6, -12, 6}, {2, 2, 2},  {1, 2, 0},
      {0, -7, 0},  {-7, 0, 0},  {kMax32, kMax32 - 1, 0}, {kMax32, kMax32, kMax32},
      {kMin32, 2, 2}, {kMin32, kMin32, kMin32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(GcdPair(c.a, c.b), c.result);
    // The oracle is asked only when the larger argument is below 100000. Large negative values
    // still pass, as kMin32 with 2 does.
    if (std::max(c.a, c.b) < 100000) {
      EXPECT_EQ(counting::GcdPair(c.a, c.b), c.result);
    }
  }
}

TEST(GcdPairTest, AgreesWithTryingEveryDivisor) {
  for (std::int64_t a = -80; a <= 80; ++a) {
    for (std::int64_t b = -80; b <= 80; ++b) {
      ASSERT_EQ(GcdPair(a, b), counting::GcdPair(a, b)) << a << ", " << b;
    }
  }
  for (int k = 0; k < 2000; ++k) {
    // Multiples of a shared factor, so that many pairs have a divisor above 1.
    const std::int64_t shared = RandomIn(1, 30);
    // The products reach at most 30 * 3000 = 90000, within the bound used for the oracle above.
    const std::int64_t a = shared * RandomIn(-3000, 3000);
    const std::int64_t b = shared * RandomIn(-3000, 3000);
    ASSERT_EQ(GcdPair(a, b), counting::GcdPair(a, b)) << a << ", " << b;
  }
}

TEST(ReduceTermsTest, EdgeCases) {
  struct Case {
    std::int64_t a, b;
    std::string result;
  };
  // Two negative terms are divided by the larger one with truncation: -3/-6 by -3 gives 1/2, but
  // -4/-6 by -4 gives 1 and 1. -6/0 and 0/-5 stay as they are because GcdPair returns 0 there,
  // while 0/0 counts as equal terms and gives 1/1.
  const std::vector<Case> cases = {
      {6, 8, "3/4"},   {5, 5, "1/1"},   {0, 0, "1/1"},   {0, 5, "0/1"},  {7, 3, "7/3"},
      {-4, 6, "-2/3"}, {4, -6, "2/-3"}, {6, 0, "1/0"},   {-6, 0, "-6/0"}, {0, -5, "0/-5"},
      {1, 1, "1/1"},   {-1, -1, "1/1"}, {1, -5, "1/-5"}, {-3, -6, "1/2"}, {-4, -6, "1/1"},
      {12, 4, "3/1"},  {-12, 4, "-3/1"}, {kMax32, kMax32 - 1, "2147483647/2147483646"},
      {kMin32, 2, "-1073741824/1"}, {kMax32 * 6, kMax32 * 4, "3/2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
    EXPECT_EQ(ReducedText(c.a, c.b, false), c.result);
    if (std::max(c.a, c.b) < 100000) {
      EXPECT_EQ(ReducedText(c.a, c.b, true), c.result);
    }
  }
  // The one division the terms cannot take: the most negative value by -1.
  EXPECT_EQ(FaultCodeOf([] { ReducedText(INT64_MIN, -1, false); }), kFaultOutOfRange);
}

TEST(ReduceTermsTest, AgreesWithTheCountingReduction) {
  for (std::int64_t a = -70; a <= 70; ++a) {
    for (std::int64_t b = -70; b <= 70; ++b) {
      ASSERT_EQ(ReducedText(a, b, false), ReducedText(a, b, true)) << a << "/" << b;
    }
  }
  for (int k = 0; k < 2000; ++k) {
    const std::int64_t shared = RandomIn(1, 60);
    const std::int64_t a = shared * RandomIn(-2000, 2000);
    const std::int64_t b = shared * RandomIn(-2000, 2000);
    ASSERT_EQ(ReducedText(a, b, false), ReducedText(a, b, true)) << a << "/" << b;
  }
}

TEST(CombineFractionsTest, EdgeCases) {
  struct Case {
    std::int64_t A, B, C, D;
    char op;
    std::string result;
  };
  // For 1/-2 + 1/3 the common denominator is 6, and 1 * (6 / -2) + 1 * (6 / 3) = -3 + 2 = -1. A
  // zero denominator is a fault only where a common multiple is needed; '*' carries it through as
  // 1/0.
  const std::vector<Case> cases = {
      {1, 2, 1, 3, '+', "5/6 = 5/6"},
      {1, 2, 1, 6, '+', "4/6 = 2/3"},
      {1, 2, 3, 4, ':', "4/6 = 2/3"},
      {1, 2, 1, 2, '-', "0/2 = 0/1"},
      {1, 3, 1, 2, '-', "-1/6 = -1/6"},
      {2, 3, 3, 4, '*', "6/12 = 1/2"},
      {1, 2, 1, 4, ':', "4/2 = 2/1"},
      {1, 2, 1, 2, '+', "2/2 = 1/1"},
      {1, -2, 1, 3, '+', "-1/6 = -1/6"},  // the sign of B goes over into the numerator
      {1, 2, 1, 3, '?', "11/13 = 11/13"},
      {1, 0, 1, 3, '+', "fault 200"},
      {1, 2, 1, 0, '-', "fault 200"},
      {1, 0, 1, 3, '*', "1/0 = 1/0"},
      {0, 5, 0, 7, ':', "0/0 = 1/1"},
      {1, kMax32, 1, kMax32 - 1, '+',
       "4294967293/4611686011984936962 = 4294967293/4611686011984936962"},
      {kMax32, 1, kMax32, 1, '*', "4611686014132420609/1 = 4611686014132420609/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.A) + "/" + std::to_string(c.B) + " " + c.op + " " +
                 std::to_string(c.C) + "/" + std::to_string(c.D));
    EXPECT_EQ(CombinedText(c.A, c.B, c.C, c.D, c.op, false), c.result);
  }
  // Beyond 64 bits: fault 205, never a wrapped number.
  EXPECT_EQ(CombinedText(kMax32 * 4, kMax32, kMax32 * 4, kMax32 - 1, '+', false), "fault 205");
  // Here the product 2 * INT64_MAX overflows; in the line after it both products fit and only the
  // sum INT64_MAX + 1 does not.
  EXPECT_EQ(CombinedText(INT64_MAX, 1, 2, 1, '*', false), "fault 205");
  EXPECT_EQ(CombinedText(INT64_MAX, 1, 1, 1, '+', false), "fault 205");
}

TEST(CombineFractionsTest, AgreesWithTheCountingVersions) {
  const char operations[] = {'+', '-', '*', ':', '?'};
  for (int k = 0; k < 4000; ++k) {
    const std::int64_t A = RandomIn(-200, 200);
    const std::int64_t B = RandomIn(-200, 200);
    const std::int64_t C = RandomIn(-200, 200);
    const std::int64_t D = RandomIn(-200, 200);
    // Each of the five operations gets 800 of the 4000 rounds. When B or D is drawn as 0, '+' and
    // '-' must give the same fault text in both versions.
    const char op = operations[k % 5];
    ASSERT_EQ(CombinedText(A, B, C, D, op, false), CombinedText(A, B, C, D, op, true))
        << A << "/" << B << " " << op << " " << C << "/" << D;
  }
}

}  // namespace
}  // namespace veldor
