/*
 * Types complete pyramid dialogs and checks the results, the prompts for a square base and the
 * fault for lengths that fit no pyramid.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using PyramidTest = DialogTest;

// A square base of side 6, height 4, wall height 5.
TEST_F(PyramidTest, ComputesEachQuantity) {
  // From that pyramid follow perimeter 24, base area 36, lateral area 24 * 5 / 2 = 60, total 96
  // and volume 36 * 4 / 3 = 48. New scripts should keep to these numbers, so that each result can
  // be checked against the others.
  ExpectResults(PyramidCalc, {
                                 {"S\n1\n60\n36\n", " Výsledek : S = 96.00000 cm²"},
                                 {"S\n2\n60\n96\n", " Výsledek : Sp = 36.00000 cm²"},
                                 {"S\n3\n1\n5\n24\n", " Výsledek : Spl = 60.00000 cm²"},
                                 {"S\n3\n2\n36\n96\n", " Výsledek : Spl = 60.00000 cm²"},
                                 {"V\n4\n36\n", " Výsledek : V = 48.00000 cm3"},
                                 {"o\n5\n60\n", " Výsledek : o = 24.00000 cm"},
                                 {"h\n6\n4\n", " Výsledek : h = 5.00000 cm"},
                                 {"v\n1\n36\n48\n", " Výsledek : v = 4.00000 cm"},
                                 {"v\n2\n6\n5\n", " Výsledek : v = 4.00000 cm"},
                             });
}

TEST_F(PyramidTest, AsksTheSideOfTheBase) {
  // The side is asked before h although the choice line names h first, so the keys must give 6 and
  // then 5.
  RunUntilKeysRunOut(PyramidCalc, "v\n2\n6\n5\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " K výpočtu potřebujete znát hodnoty :",
                              " 1:V,Sp    2:h,strana podstavy    vaše volba : 2",
                              " Zadejte stranu podstavy : 6",
                              " Zadejte h : 5",
                              " Výsledek : v = 4.00000 cm",
                          }));
}

TEST_F(PyramidTest, WallHeightBelowHalfTheSideIsAFault) {
  // Half the side is 3, so the root would be taken of 4 - 9.
  ExpectFault(PyramidCalc, "v\n2\n6\n2\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
