/*
 * Types polygon dialogs and checks the results, the whole-number form of the vertex count, the
 * rows of a target without a choice and the faults.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using RegularPolygonTest = DialogTest;

TEST_F(RegularPolygonTest, ComputesEachQuantity) {
  // The first and last scripts are inverses: sqrt(25 - 9) * 2 = 8, and r = 3 with a = 8 gives back
  // 5. With three values the order matters too: a3 reads s = 10, n = 5, r = 2 and gets 10 / (0.5 *
  // 5 * 2) = 2.
  ExpectResults(RegularPolygonCalc, {
                                        {"a\n1\n5\n3\n", " Výsledek : a = 8.00000 cm"},
                                        {"a\n2\n9\n6\n", " Výsledek : a = 1.50000 cm"},
                                        {"a\n3\n10\n5\n2\n", " Výsledek : a = 2.00000 cm"},
                                        {"r\n10\n5\n2\n", " Výsledek : r = 2.00000 cm"},
                                        {"s\n10\n2\n", " Výsledek : s = 10.00000 cm²"},
                                        {"o\n6\n1.5\n", " Výsledek : o = 9.00000 cm"},
                                        {"R\n3\n8\n", " Výsledek : R = 5.00000 cm"},
                                    });
}

TEST_F(RegularPolygonTest, TheNumberOfVerticesIsAWholeNumberWithoutUnit) {
  // The quotient 10 / 3 must print as 3, and -7 / 2 = -3.5 as -3, where rounding down would give
  // -4.
  ExpectResults(RegularPolygonCalc, {
                                        {"n\n1\n10\n3\n", " Výsledek : n = 3"},
                                        {"n\n1\n12\n2\n", " Výsledek : n = 6"},
                                        {"n\n2\n10\n2\n2\n", " Výsledek : n = 5"},
                                        {"n\n1\n-7\n2\n", " Výsledek : n = -3"},  // truncated toward zero
                                    });
}

TEST_F(RegularPolygonTest, InscribedRadiusHasTheKnownValuesLineButNoChoice) {
  // With no choice to answer, the 10 typed right after r is already the value of s.
  RunUntilKeysRunOut(RegularPolygonCalc, "r\n10\n5\n2\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " K výpočtu potřebujete znát hodnoty :",
                              " Zadejte s : 10",
                              " Zadejte n : 5",
                              " Zadejte a : 2",
                              " Výsledek : r = 2.00000 cm",
                          }));
}

TEST_F(RegularPolygonTest, Faults) {
  // The first takes the root of 9 - 25 and the second divides 10 by 0. In the third the quotient
  // itself is valid, and the fault comes from making it a whole number.
  ExpectFault(RegularPolygonCalc, "a\n1\n3\n5\n", "Chyba v zadání");
  ExpectFault(RegularPolygonCalc, "n\n1\n10\n0\n", "Nelze dělit nulou");
  ExpectFault(RegularPolygonCalc, "n\n1\n1e10\n1\n", "Chyba v zadání");  // n beyond 32 bits
}

}  // namespace
}  // namespace veldor
