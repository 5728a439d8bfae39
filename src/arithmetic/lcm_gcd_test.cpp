/*
 * Types scripted answers into the two dialogs, LcmCalc and GcdCalc, and compares the window rows
 * they leave with the expected text. Fixed cases pin the layout, the repeated questions and the
 * faults. Two further tests draw random lists, get the expected result from a slow counting search
 * and compare the dialog's result row with it. Keys must be typed before the dialog runs, and a
 * test that runs several dialogs closes the windows in between.
 */
#include "arithmetic/lcm_gcd.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "arithmetic/integer_helpers.h"
#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class LcmGcdTest : public DialogTest {
 protected:
  // The keys that answer the count and the numbers.
  static std::string Keys(const std::vector<std::int32_t>& numbers) {
    std::string keys = std::to_string(numbers.size()) + "\n";
    for (std::int32_t n : numbers) keys += std::to_string(n) + "\n";
    return keys;
  }
};

// The searches pupils do by hand: count up from 1 to the first common multiple (at the
// latest the product), count down from the largest number to the first common divisor.
std::int64_t LcmByCounting(const std::vector<std::int32_t>& numbers) {
  std::int64_t product = 1;
  for (std::int32_t n : numbers) product *= n;
  std::int64_t c = 0;
  for (;;) {
    ++c;
    // A zero in the list would make this a division by zero, so callers pass positive numbers
    // only. For 4 and 6 the count stops at 12, well before the product 24.
    if (std::all_of(numbers.begin(), numbers.end(), [&](std::int32_t n) { return c % n == 0; })) return c;
    if (c == product) return c;
  }
}

std::int32_t GcdByCounting(const std::vector<std::int32_t>& numbers) {
  // One above the largest, since the loop lowers d before its first test: for 12 and 18 it starts
  // at 19, tries 18 first and stops at 6. The list must not be empty, and its largest number must
  // lie below the 32-bit maximum. The loop ends at 1 at the latest, which divides everything.
  std::int32_t d = *std::max_element(numbers.begin(), numbers.end()) + 1;
  for (;;) {
    --d;
    if (std::all_of(numbers.begin(), numbers.end(), [&](std::int32_t n) { return n % d == 0; })) return d;
  }
}

std::string ResultRow(std::int32_t result) {
  return " Výsledek je : " + PrimeFactorsText(result) + " = " + std::to_string(result);
}

// The questions are cleared before the results are written, so the first number is back on row 11.
TEST_F(LcmGcdTest, LcmWithEveryFactorisation) {
  Type("2\n4\n6\n");
  RunToWait(LcmCalc);
  EXPECT_EQ(DialogRow(11), " 4 = 2*2");
  EXPECT_EQ(DialogRow(12), " 6 = 2*3");
  EXPECT_EQ(DialogRow(13), " Výsledek je : 2*2*3 = 12");
  EXPECT_EQ(DialogRow(14), "");
}

TEST_F(LcmGcdTest, ResultRows) {
  // The powers of two multiply to 2^37, yet their common multiple stays 65536: a large product
  // alone must not raise the fault. 2147483647 is the largest number the question accepts.
  const struct {
    void (*calc)();
    std::vector<std::int32_t> numbers;
    const char* result;
  } cases[] = {
      {LcmCalc, {1, 1}, " Výsledek je : 1 = 1"},
      {LcmCalc, {3, 5, 7}, " Výsledek je : 3*5*7 = 105"},
      {LcmCalc, {6, 6}, " Výsledek je : 2*3 = 6"},
      {LcmCalc, {2147483647, 1}, " Výsledek je : 2147483647 = 2147483647"},
      {LcmCalc, {65536, 32768, 2, 4, 8}, " Výsledek je : 2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2 = 65536"},
      {GcdCalc, {12, 18}, " Výsledek je : 2*3 = 6"},
      {GcdCalc, {7, 9}, " Výsledek je : 1 = 1"},
      {GcdCalc, {40000, 80000}, " Výsledek je : 2*2*2*2*2*2*5*5*5*5 = 40000"},
      {GcdCalc, {5, 5, 5, 5, 5}, " Výsledek je : 5 = 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Keys(c.numbers));
    Type(Keys(c.numbers));
    RunToWait(c.calc);
    // Each number takes one row from 11 on, so the result of five numbers stands on row 16.
    EXPECT_EQ(DialogRow(11 + static_cast<int>(c.numbers.size())), c.result);
    CloseWindowsTo(0);
  }
}

TEST_F(LcmGcdTest, HeadingsAndQuestions) {
  Type("2\n3\n");
  // The keys run out before the last number, which keeps the questions on the screen; a complete
  // set of answers would clear them.
  EXPECT_THROW(LcmCalc(), KeyScriptExhausted);  // waits for the number B
  EXPECT_EQ(DialogRow(11), " Nejmenší společný násobek");
  EXPECT_EQ(DialogRow(12), " A,B>0  A,B - celá čísla");
  EXPECT_EQ(DialogRow(13), " Zadejte počet čísel 2-5 : 2");
  EXPECT_EQ(DialogRow(14), " Zadejte číslo A : 3");
  EXPECT_EQ(DialogRow(15), " Zadejte číslo B :");
}

TEST_F(LcmGcdTest, CountsAndNumbersOutsideTheirRangeAreAskedAgain) {
  // Counts 1 and 6 and the numbers 0 and −4 (the last for the same letter).
  Type("1\n6\n2\n0\n-4\n");
  EXPECT_THROW(GcdCalc(), KeyScriptExhausted);  // waits for the number A once more
  EXPECT_EQ(DialogRow(11), " Zadejte počet čísel 2-5 : 1");
  EXPECT_EQ(DialogRow(12), " Zadejte počet čísel 2-5 : 6");
  EXPECT_EQ(DialogRow(13), " Zadejte počet čísel 2-5 : 2");
  EXPECT_EQ(DialogRow(14), " Zadejte číslo A : 0");
  EXPECT_EQ(DialogRow(15), " Zadejte číslo A : -4");
  EXPECT_EQ(DialogRow(16), " Zadejte číslo A :");
  CloseWindowsTo(0);
  // Refused numbers do not use up a letter: -4 and then 0 are asked again, which leaves 3 and 5 as
  // the two numbers.
  Type("2\n-4\n3\n0\n5\n");
  RunToWait(GcdCalc);
  EXPECT_EQ(DialogRow(11), " 3 = 3");
  EXPECT_EQ(DialogRow(12), " 5 = 5");
  EXPECT_EQ(DialogRow(13), " Výsledek je : 1 = 1");
}

TEST_F(LcmGcdTest, Faults) {
  // 65536 · 65537 = 4295032832 already passes 2^31 − 1, so the search stops at the second number.
  // Unlike 0 or -4, which are asked again, 1.5 and 2147483648 end the calculation with a fault.
  ExpectFaults({
      // The common multiple 2147483647 · 2147483646 cannot be shown in 32 bits.
      {LcmCalc, "2\n2147483647\n2147483646\n", "Výsledek je mimo rozsah"},
      {LcmCalc, "5\n65536\n65537\n3\n5\n7\n", "Výsledek je mimo rozsah"},
      {GcdCalc, "2\n12\n1.5\n", "Chyba v zadání"},
      {LcmCalc, "2\n2147483648\n", "Chyba v zadání"},
  });
}

// The fast searches against the counting ones, through the dialog, on random numbers
// small enough for counting.
TEST_F(LcmGcdTest, LcmAgreesWithCountingOnRandomNumbers) {
  std::mt19937 random(20261222);
  for (int i = 0; i < 200; ++i) {
    std::vector<std::int32_t> numbers(std::uniform_int_distribution<int>(2, 5)(random));
    // Five numbers of at most 20 have a product of at most 3200000, so the counting stays short
    // and the result fits 32 bits.
    for (std::int32_t& n : numbers) n = std::uniform_int_distribution<int>(1, 20)(random);
    SCOPED_TRACE(Keys(numbers));
    Type(Keys(numbers));
    RunToWait(LcmCalc);
    EXPECT_EQ(DialogRow(11 + static_cast<int>(numbers.size())),
              ResultRow(static_cast<std::int32_t>(LcmByCounting(numbers))));
    CloseWindowsTo(0);
  }
}

TEST_F(LcmGcdTest, GcdAgreesWithCountingOnRandomNumbers) {
  std::mt19937 random(42);
  for (int i = 0; i < 300; ++i) {
    std::vector<std::int32_t> numbers(std::uniform_int_distribution<int>(2, 5)(random));
    const int common = std::uniform_int_distribution<int>(1, 60)(random);
    // The shared factor makes divisors above 1 frequent; the numbers reach at most 60 · 3000 =
    // 180000, which also bounds the countdown.
    for (std::int32_t& n : numbers) n = common * std::uniform_int_distribution<int>(1, 3000)(random);
    SCOPED_TRACE(Keys(numbers));
    Type(Keys(numbers));
    RunToWait(GcdCalc);
    EXPECT_EQ(DialogRow(11 + static_cast<int>(numbers.size())), ResultRow(GcdByCounting(numbers)));
    CloseWindowsTo(0);
  }
}

}  // namespace
}  // namespace veldor
