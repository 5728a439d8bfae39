/*
 * Drives the percentage dialog with typed keys and checks its result lines, its repeated question
 * and its division fault.
 */
#include "arithmetic/percentages.h"
#include "dialog_probe.h"

namespace veldor {
namespace {

using PercentChainTest = DialogTest;

TEST_F(PercentChainTest, ComputesAnyOneOfTheThreePercentages) {
  // For y, X = 20 and B = 10 give 0.1 / 0.2 · 100 = 50. The capital X reaches the same case as x.
  ExpectResults(PercentChainCalc, {
                                      {"y\n20\n10\n", " Výsledek : Y = 50.00000 %"},
                                      {"x\n50\n10\n", " Výsledek : X = 20.00000 %"},
                                      {"b\n50\n20\n", " Výsledek : B = 10.00000 % z A"},
                                      {"X\n50\n10\n", " Výsledek : X = 20.00000 %"},
                                      {"b\n-50\n20\n", " Výsledek : B = -10.00000 % z A"},
                                  });
}

TEST_F(PercentChainTest, RepeatsTheQuestionForOtherAnswers) {
  RunUntilKeysRunOut(PercentChainCalc, "a\n\nB\n50\n20\n");
  // The question answered with "a" is no longer among the rows; the empty answer still is.
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (x,y nebo b)  :",
                              " Co chcete vypočítat? (x,y nebo b)  : B",
                              " Zadejte Y : 50",
                              " Zadejte X : 20",
                              " Výsledek : B = 10.00000 % z A",
                          }));
}

TEST_F(PercentChainTest, ZeroPercentIsADivisionByZero) {
  // X = 0 makes the divisor X / 100 zero.
  ExpectFault(PercentChainCalc, "y\n0\n10\n", "Nelze dělit nulou");
}

}  // namespace
}  // namespace veldor
