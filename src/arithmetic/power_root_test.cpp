/*
 * Drives the power and root calculators with typed answers and compares the bottom row of the
 * dialog, or the fault message, with the expected text. The window has only four rows, 11 to 14,
 * so a further question scrolls the heading away while the result still lands in row 14. The
 * tables cover the edges of the exponent, the degree and the number of decimals as well as
 * ordinary values.
 */
#include "arithmetic/power_root.h"

#include <vector>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class PowerRootTest : public ScreenTest {};

// The second field holds the number after the result label in the tables of values, and the whole
// message in the tables of faults.
struct Case {
  const char* typed;
  const char* result;
};

TEST_F(PowerRootTest, PowerDialog) {
  Type("2\n10\n");
  RunToWait(PowerCalc);
  EXPECT_EQ(DialogRow(11), " xⁿ - x : reálné číslo, ⁿ : celé číslo");
  EXPECT_EQ(DialogRow(12), " xⁿ - zadejte x : 2");
  EXPECT_EQ(DialogRow(13), " xⁿ - zadejte ⁿ : 10");
  // PowerCalc asks for 20 decimals, but the row is expected to carry eleven.
  EXPECT_EQ(DialogRow(14), " Výsledek je : 1024.00000000000");
}

TEST_F(PowerRootTest, Powers) {
  // An exponent of 0 gives 1 even for x = 0, because Power returns before using x. The exponent
  // -32768 works because Power negates it as an int, where 32768 fits.
  const std::vector<Case> cases = {
      {"0\n0\n", "1.00000000000"},  {"2\n-2\n", "0.25000000000"}, {"2\n-1\n", "0.50000000000"},
      {"-3\n3\n", "-27.00000000000"}, {"1.5\n1\n", "1.50000000000"}, {"-1\n32767\n", "-1.00000000000"},
      {"1\n-32768\n", "1.00000000000"}, {"0.1\n40\n", "0.00000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(PowerCalc);
    EXPECT_EQ(DialogRow(14), std::string(" Výsledek je : ") + c.result);
    CloseWindowsTo(0);
  }
}

TEST_F(PowerRootTest, PowerFaults) {
  const std::vector<Case> cases = {
      {"0\n-1\n", "Nelze dělit nulou"},
      {"10\n39\n", "Výsledek je mimo rozsah"},
      {"0.1\n-40\n", "Nelze dělit nulou"},  // 0.1^40 falls below the range and becomes 0
      {"2\n40000\n", "Chyba v zadání"},     // does not fit the 16-bit exponent
      {"2\n-32769\n", "Chyba v zadání"},
      {"2\n1.5\n", "Chyba v zadání"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    EXPECT_EQ(FaultMessage(PowerCalc), c.result);
  }
}

// The square root goes without the question about decimals and shows five, so the four lines just
// fill the window.
TEST_F(PowerRootTest, SquareRootAsksNoDecimals) {
  Type("2\n2\n");
  RunToWait(RootCalc);
  EXPECT_EQ(DialogRow(11), " ⁿ√x - x : realné číslo, ⁿ : 2,3,4,5,6");
  EXPECT_EQ(DialogRow(12), " ⁿ√x - zadejte x : 2");
  EXPECT_EQ(DialogRow(13), " ⁿ√x - zadejte ⁿ : 2");
  EXPECT_EQ(DialogRow(14), " Výsledek je : 1.41421");
}

TEST_F(PowerRootTest, HigherRootsScrollTheWindow) {
  Type("2\n3\n2\n");
  RunToWait(RootCalc);
  EXPECT_EQ(DialogRow(11), " ⁿ√x - zadejte x : 2");
  EXPECT_EQ(DialogRow(12), " ⁿ√x - zadejte ⁿ : 3");
  EXPECT_EQ(DialogRow(13), " Zadejte pocet des. mist max(4) : 2");
  EXPECT_EQ(DialogRow(14), " Výsledek je : 1.26");
}

TEST_F(PowerRootTest, Roots) {
  // In the last case 65538 must be refused as a degree: cut to 16 bits it would be 2 and pass for
  // a square root. The accepted answers are degree 4 and one decimal, and the fourth root of 16 is
  // 2.0. Negative numbers appear here only with odd degrees.
  const std::vector<Case> cases = {
      {"27\n3\n0\n", "3"},
      {"10\n3\n0\n", "2"},
      {"17.5\n3\n0\n", "2"},
      {"100\n4\n4\n", "3.1623"},
      {"1e30\n4\n4\n", "31622776.6020"},  // the 12th significant digit and beyond show as 0
      {"1.7e38\n3\n0\n", "5539658256800"},
      {"0\n5\n3\n", "0.000"},
      {"-8\n3\n0\n", "-2"},
      {"-2\n5\n3\n", "-1.149"},
      {"0.5\n3\n0\n", "0"},
      {"16\n1\n7\n65538\n4\n5\n-1\n1\n", "2.0"},  // degrees and decimals out of range: asked again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(RootCalc);
    EXPECT_EQ(DialogRow(14), std::string(" Výsledek je : ") + c.result);
    CloseWindowsTo(0);
  }
}

TEST_F(PowerRootTest, RootFaults) {
  // For degree 2 the fault follows the degree at once; for degree 4 the decimals are asked before
  // the root is calculated, hence the third answer.
  const std::vector<Case> cases = {
      {"-4\n2\n", "Chyba v zadání"},
      {"-16\n4\n2\n", "Chyba v zadání"},
      {"1,5\n", "Chyba v zadání"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    EXPECT_EQ(FaultMessage(RootCalc), c.result);
  }
}

}  // namespace
}  // namespace veldor
