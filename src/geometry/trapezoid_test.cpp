/*
 * Runs the trapezoid dialog from typed keys and checks its results, its repeated target question
 * and its division fault. Targets with two formulas take an extra line with the choice number
 * before the values; the others go from the letter straight to the values.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using TrapezoidTest = DialogTest;

// Values are typed in the order of the case's input list, not always alphabetically: "a", 1 reads
// o, b, c, d, so 10 - 2 - 3 - 4 = 1. The last script shows that a negative length is reported like
// any other result: 5 - 1 - 3 - 4 = -3.
TEST_F(TrapezoidTest, ComputesEachQuantity) {
  ExpectResults(TrapezoidCalc, {
                                   {"o\n1\n2\n3\n4\n", " Výsledek : o = 10.00000 cm"},
                                   {"s\n6\n4\n3\n", " Výsledek : s = 15.00000 cm²"},
                                   {"v\n6\n4\n15\n", " Výsledek : v = 3.00000 cm"},
                                   {"b\n1\n3\n4\n10\n", " Výsledek : b = 2.00000 cm"},
                                   {"d\n1\n2\n3\n10\n", " Výsledek : d = 4.00000 cm"},
                                   {"a\n1\n10\n2\n3\n4\n", " Výsledek : a = 1.00000 cm"},
                                   {"a\n2\n15\n3\n4\n", " Výsledek : a = 6.00000 cm"},
                                   {"c\n1\n20\n8\n5\n5\n", " Výsledek : c = 2.00000 cm"},
                                   {"c\n2\n15\n3\n6\n", " Výsledek : c = 4.00000 cm"},
                                   {"b\n1\n3\n4\n5\n", " Výsledek : b = -3.00000 cm"},
                               });
}

TEST_F(TrapezoidTest, RepeatsTheTargetQuestionForOtherLetters) {
  RunUntilKeysRunOut(TrapezoidCalc, "e\nS\n");
  // Two header rows and three questions fill the window exactly. One more refused answer would
  // scroll the first header row away.
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " a,b,c,d-strany, s-obsah, o-obvod, v-výška",
                              " !!! hodnoty zadávejte v centrimetrech !!!",
                              " Co chcete vypočítat? (a,b,c,d,s,o nebo v)  : e",
                              " Co chcete vypočítat? (a,b,c,d,s,o nebo v)  : S",
                              " Co chcete vypočítat? (a,b,c,d,s,o nebo v)  :",
                          }));
}

// The height is 2·s / (a + c). Bases of 3 and -3 are accepted one by one, but their sum makes the
// divisor 0.
TEST_F(TrapezoidTest, OppositeBasesGiveADivisionByZero) {
  ExpectFault(TrapezoidCalc, "v\n3\n-3\n15\n", "Nelze dělit nulou");
}

}  // namespace
}  // namespace veldor
