/*
 * Types sphere dialogs and checks the conversions with their rounded constants, the case of the
 * target letter, the range of the choices and the faults.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using SphereTest = DialogTest;

// π is 3.1415 and 4π is 12.566.
TEST_F(SphereTest, ComputesEachQuantity) {
  // A radius of 1 and a diameter of 2 must give the same volume, 3.1415 * 4 / 3 = 4.18867; a more
  // exact π would give 4.18879 and fail. Sx counts as S, so letters after the first are ignored.
  ExpectResults(SphereCalc, {
                                {"S\n1\n1\n", " Výsledek : S = 12.56600 cm²"},
                                {"S\n2\n10\n", " Výsledek : S = 314.15000 cm²"},
                                {"V\n1\n1\n", " Výsledek : V = 4.18867 cm3"},
                                {"V\n2\n2\n", " Výsledek : V = 4.18867 cm3"},
                                {"d\n1\n314.15\n", " Výsledek : d = 10.00000 cm"},
                                {"d\n2\n4.18867\n", " Výsledek : d = 2.00000 cm"},
                                {"d\n3\n3\n", " Výsledek : d = 6.00000 cm"},
                                {"r\n1\n12.566\n", " Výsledek : r = 1.00000 cm"},
                                {"r\n2\n4.18867\n", " Výsledek : r = 1.00000 cm"},
                                {"r\n2\n1000\n", " Výsledek : r = 6.20400 cm"},
                                {"r\n3\n5\n", " Výsledek : r = 2.50000 cm"},
                                {"Sx\n1\n1\n", " Výsledek : S = 12.56600 cm²"},
                                {"r\n2\n0\n", " Výsledek : r = 0.00000 cm"},  // no candidate: 0
                            });
}

TEST_F(SphereTest, RepeatsTheTargetAndAChoiceBeyondTheList) {
  // The target is matched by case: s, v, D and R are refused before V is taken. V has two choices,
  // so 3 repeats the choice line, although d and r would accept it.
  RunUntilKeysRunOut(SphereCalc, "s\nv\nD\nR\nV\n3\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (S,V,d nebo r) : R",
                              " Co chcete vypočítat? (S,V,d nebo r) : V",
                              " K výpočtu potřebujete znát hodnoty :",
                              " 1:r    2:d    vaše volba : 3",
                              " 1:r    2:d    vaše volba :",
                          }));
}

TEST_F(SphereTest, Faults) {
  // A surface of -1 puts a negative number under the root. In the last line r³ is already 1e39,
  // which must be reported as out of range.
  ExpectFault(SphereCalc, "d\n1\n-1\n", "Chyba v zadání");
  ExpectFault(SphereCalc, "r\n2\n-1\n", "Chyba v zadání");  // a negative volume
  ExpectFault(SphereCalc, "V\n1\n1e13\n", "Výsledek je mimo rozsah");
}

}  // namespace
}  // namespace veldor
