/*
 * Checks the cone calculator along each path through its choices, using one cone whose quantities
 * are computed from one another. Further tests cover the two-level question about the surface and
 * two inputs that end in a fault.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using ConeTest = DialogTest;

// A cone with r = 3, v = 4, k = 5.
TEST_F(ConeTest, ComputesEachQuantity) {
  // Values are typed in the order of the case row, so S by choice 1 gets Spl before Sp: 3 · 5 ·
  // 3.1415 = 47.1225 and 9 · 3.1415 = 28.2735 add up to 75.396.
  ExpectResults(ConeCalc, {
                              {"S\n1\n1\n47.1225\n28.2735\n", " Výsledek : S = 75.39600 cm²"},
                              {"S\n1\n2\n3\n5\n", " Výsledek : S = 75.39600 cm²"},
                              {"S\n2\n47.1225\n75.396\n", " Výsledek : Sp = 28.27350 cm²"},
                              {"S\n3\n1\n5\n3\n", " Výsledek : Spl = 47.12250 cm²"},
                              {"S\n3\n2\n28.2735\n75.396\n", " Výsledek : Spl = 47.12250 cm²"},
                              {"V\n4\n3\n", " Výsledek : V = 37.69800 cm3"},
                              {"v\n1\n3\n37.698\n", " Výsledek : v = 4.00000 cm"},
                              {"v\n2\n3\n5\n", " Výsledek : v = 4.00000 cm"},
                              {"k\n1\n4\n3\n", " Výsledek : k = 5.00000 cm"},
                              {"k\n2\n3\n47.1225\n", " Výsledek : k = 5.00000 cm"},
                              {"r\n1\n4\n37.698\n", " Výsledek : r = 3.00000 cm"},
                              {"r\n2\n4\n5\n", " Výsledek : r = 3.00000 cm"},
                              {"r\n3\n5\n47.1225\n", " Výsledek : r = 3.00000 cm"},
                          });
}

TEST_F(ConeTest, AsksTheKindOfSurfaceAndRepeatsOnlyItsLine) {
  // K and 4 are refused because no case continues with them. The intro line is not repeated after
  // the 4, only the question is. The three header lines and the row with K have scrolled out of
  // the five-row window by the end.
  RunUntilKeysRunOut(ConeCalc, "K\nS\n4\n2\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (S,V,v,r nebo k) : S",
                              " Vyberte druh povrchu :",
                              " 1:celkový-S    2:podstavy-Sp   3:pláště-Spl   vaše volba : 4",
                              " 1:celkový-S    2:podstavy-Sp   3:pláště-Spl   vaše volba : 2",
                              " Zadejte Spl :",
                          }));
}

TEST_F(ConeTest, Faults) {
  // Here r = 0 makes the divisor r · π zero. In the next line r = 5 is longer than k = 3, so the
  // root would be taken of 9 − 25 = −16.
  ExpectFault(ConeCalc, "k\n2\n0\n47\n", "Nelze dělit nulou");
  ExpectFault(ConeCalc, "v\n2\n5\n3\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
