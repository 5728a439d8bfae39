/*
 * Tests the quadratic and the linear system calculators through typed coefficients and the rows
 * shown afterwards. Results are looked up by screen row, so the expected row depends on how many
 * lines the input took and whether the five-row window scrolled.
 */
#include "arithmetic/equations.h"

#include <string>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class EquationsTest : public ScreenTest {};

// The discriminants are 1, 0, 9, −3 and −0.2, so the cases include a double root and a negative
// value close to zero. The result follows the heading and three questions, on row 15.
TEST_F(EquationsTest, QuadraticRootsOrTheComplexRootsMessage) {
  const struct {
    const char* keys;
    const char* result;
  } cases[] = {
      {"1\n-3\n2\n", " Výsledek : X1 = 2.00000    X2 = 1.00000"},
      {"1\n2\n1\n", " Výsledek : X1 = -1.00000    X2 = -1.00000"},
      {"2\n-1\n-1\n", " Výsledek : X1 = 1.00000    X2 = -0.50000"},
      {"1\n1\n1\n", " Kořeny této rovnice mají komplexně sdružené kořeny"},
      {"1\n1\n0.3\n", " Kořeny této rovnice mají komplexně sdružené kořeny"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(QuadraticCalc);
    EXPECT_EQ(DialogRow(11), " Kvadratická rovnice - Ax²+Bx+C=0   A,B,C<>0");
    EXPECT_EQ(DialogRow(15), c.result);
    CloseWindowsTo(0);
  }
}

// Heading, six questions and result make eight rows, so three scroll away and the first zero given
// for B appears on row 11.
TEST_F(EquationsTest, QuadraticAsksAgainWhileACoefficientIsZero) {
  Type("0\n1\n0\n-3\n0\n2\n");  // so x² + 2x = 0 cannot be entered
  RunToWait(QuadraticCalc);
  EXPECT_EQ(DialogRow(11), " Zadejte B : 0");
  EXPECT_EQ(DialogRow(13), " Zadejte C : 0");
  EXPECT_EQ(DialogRow(14), " Zadejte C : 2");
  EXPECT_EQ(DialogRow(15), " Výsledek : X1 = 2.00000    X2 = 1.00000");
}

TEST_F(EquationsTest, QuadraticMalformedNumberIsAFault) {
  Type("1,5\n");
  EXPECT_EQ(FaultMessage(QuadraticCalc), "Chyba v zadání");
}

TEST_F(EquationsTest, LinearSystemSolvedWithItsCheckRows) {
  Type("1 1 3\n1 -1 1\n");
  RunToWait(LinearSystemCalc);
  // The two check rows scroll the heading out of the five-row window.
  EXPECT_TRUE(MatchesGolden("linear_system_solved", 10, 17));
}

// The slopes are equal in each case and the constants decide the message. The triple typed over
// three lines needs two more rows, one of which is absorbed by scrolling, so its result is on row
// 15 instead of 14.
TEST_F(EquationsTest, LinearSystemParallelAndIdenticalLines) {
  const struct {
    const char* keys;
    int row;
    const char* result;
  } cases[] = {
      {"1 1 2\n2 2 5\n", 14, " Rovnice nemá řešení"},
      {"1 1 2\n2\n2\n5\n", 15, " Rovnice nemá řešení"},  // a triple may take several lines
      {"1 1 2\n2 2 4\n", 14, " Rovnice má nekonečně mnoho řešení"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(LinearSystemCalc);
    EXPECT_EQ(DialogRow(c.row), c.result);
    CloseWindowsTo(0);
  }
}

// If 99 were kept it would be read as K. The repeated question and the two check rows scroll two
// rows away, which brings the accepted first triple to row 11.
TEST_F(EquationsTest, LinearSystemAsksAgainForAZeroAndDiscardsTheRestOfTheLine) {
  Type("1 0 3\n1 1 3 99\n1 -1 1\n");
  RunToWait(LinearSystemCalc);
  EXPECT_EQ(DialogRow(11), " Zadejte A B C (oddělené mezerou) : 1 1 3 99");
  EXPECT_EQ(DialogRow(12), " Zadejte K L M (oddělené mezerou) : 1 -1 1");
  EXPECT_EQ(DialogRow(13), " X=2.00000   Y=1.00000");
}

// In the second case B / A is 1e30 / 1e-30 = 1e60, too large for Real, so the fault arises while
// the equations are being divided.
TEST_F(EquationsTest, LinearSystemFaults) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"1 1 x\n", "Chyba v zadání"},
      {"1e-30 1e30 1\n1 1 1\n", "Výsledek je mimo rozsah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(FaultMessage(LinearSystemCalc), c.message);
  }
}

}  // namespace
}  // namespace veldor
