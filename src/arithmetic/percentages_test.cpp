/*
 * Runs the three percentage calculators with typed answers and checks their headings, result rows,
 * repeated questions and faults. One table serves all three, since each case carries a pointer to
 * its calculator. The keys follow the order of the questions: X then A for the part and the base,
 * A then X for the rate.
 */
#include "arithmetic/percentages.h"

#include <functional>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class PercentagesTest : public DialogTest {};

TEST_F(PercentagesTest, ResultRows) {
  const struct {
    void (*calc)();
    const char* keys;
    const char* heading;
    const char* result;
  } cases[] = {
      {PercentPartCalc, "20\n150\n", " X% z A   X,A>0", " 20.00% z 150.00 = 30.000"},
      {PercentPartCalc, "100\n37.5\n", " X% z A   X,A>0", " 100.00% z 37.50 = 37.500"},
      {PercentPartCalc, "250\n40\n", " X% z A   X,A>0", " 250.00% z 40.00 = 100.000"},
      // The echo is rounded to two decimals, the result uses the typed value.
      {PercentPartCalc, "20.256\n1000\n", " X% z A   X,A>0", " 20.26% z 1000.00 = 202.560"},
      {PercentBaseCalc, "20\n30\n", " X% = A  100% = ?  X,A>0", " 20.00% = 30.00  100% = 150.000"},
      {PercentBaseCalc, "100\n12\n", " X% = A  100% = ?  X,A>0", " 100.00% = 12.00  100% = 12.000"},
      {PercentRateCalc, "150\n30\n", " 100% = A   X = ?%   X,A>0", " 100% = 150.00    30.000 = 20.000%"},
      {PercentRateCalc, "3\n1\n", " 100% = A   X = ?%   X,A>0", " 100% = 3.00    1.000 = 33.333%"},
      {PercentRateCalc, "8\n8\n", " 100% = A   X = ?%   X,A>0", " 100% = 8.00    8.000 = 100.000%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(c.calc);
    EXPECT_EQ(DialogRow(11), c.heading);
    // The heading and two questions accepted at once put the result in the fourth row.
    EXPECT_EQ(DialogRow(14), c.result);
    CloseWindowsTo(0);
  }
}

// Five questions with the heading and the result make seven lines for five rows, so the heading
// and the first question, answered 0, have scrolled away.
TEST_F(PercentagesTest, ZeroAndNegativeValuesAreAskedAgain) {
  Type("0\n-5\n20\n0\n30\n");
  RunToWait(PercentBaseCalc);
  EXPECT_EQ(DialogRow(11), " Zadejte X (např.: 20.2) : -5");
  EXPECT_EQ(DialogRow(12), " Zadejte X (např.: 20.2) : 20");
  EXPECT_EQ(DialogRow(13), " Zadejte A : 0");
  EXPECT_EQ(DialogRow(14), " Zadejte A : 30");
  EXPECT_EQ(DialogRow(15), " 20.00% = 30.00  100% = 150.000");
}

// The comma fails at the first question, so no second answer is typed. In the other case both
// values are positive and accepted, but 1e30 / 1e-30 is far out of range.
TEST_F(PercentagesTest, Faults) {
  ExpectFaults({
      {PercentRateCalc, "20,5\n", "Chyba v zadání"},
      {PercentBaseCalc, "1e-30\n1e30\n", "Výsledek je mimo rozsah"},
  });
}

}  // namespace
}  // namespace veldor
