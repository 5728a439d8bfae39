/*
 * Types whole prism dialogs and checks the printed result, the rows left in the window and the
 * fault for a zero height.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using PrismTest = DialogTest;

TEST_F(PrismTest, ComputesEachQuantity) {
  // Keys run target, surface kind, choice, values: S, 3, 1, 5, 14 gives 14 * 5 = 70. The scripts
  // do not describe one prism, as the lateral area is 60 in some and 70 in others.
  ExpectResults(PrismCalc, {
                               {"S\n1\n60\n12\n", " Vysledek : S = 84.00000 cm²"},
                               {"S\n2\n1\n5\n60\n", " Vysledek : Sp = 12.00000 cm²"},
                               {"S\n2\n2\n60\n84\n", " Vysledek : Sp = 12.00000 cm²"},
                               {"S\n3\n1\n5\n14\n", " Vysledek : Spl = 70.00000 cm²"},
                               {"S\n3\n2\n12\n84\n", " Vysledek : Spl = 60.00000 cm²"},
                               {"V\n5\n12\n", " Výsledek : V = 60.00000 cm3"},
                               {"o\n5\n70\n", " Výsledek : o = 14.00000 cm"},
                               {"v\n1\n12\n60\n", " Výsledek : v = 5.00000 cm"},
                               {"v\n2\n14\n70\n", " Výsledek : v = 5.00000 cm"},
                           });
}

TEST_F(PrismTest, TotalSurfaceAsksTheNamedSurfaces) {
  // The leading h names no target here, so the question comes again before S is taken. Both of
  // those rows have scrolled out by the time the result is shown.
  RunUntilKeysRunOut(PrismCalc, "h\nS\n1\n60\n12\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Vyberte druh povrchu :",
                              " 1:celkový-S    2:podstavy-Sp   3:pláště-Spl   vaše volba : 1",
                              " Zadejte Spl-plaste : 60",
                              " Zadejte Sp-podstavy : 12",
                              " Vysledek : S = 84.00000 cm²",
                          }));
}

TEST_F(PrismTest, ZeroHeightIsADivisionByZero) {
  // The perimeter is Spl / v, here 70 / 0.
  ExpectFault(PrismCalc, "o\n0\n70\n", "Nelze dělit nulou");
}

}  // namespace
}  // namespace veldor
