/*
 * Checks the cylinder calculator: its four results, the prompts that follow directly on the target
 * letter, and two faults.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using CylinderTest = DialogTest;

TEST_F(CylinderTest, ComputesEachQuantity) {
  // All rows describe the cylinder with r = 1 and v = 2, so S = 6.283 + 12.566 = 18.849.
  ExpectResults(CylinderCalc, {
                                  {"S\n1\n2\n", " Výsledek : S = 18.84900 cm²"},
                                  {"V\n2\n1\n", " Výsledek : V = 6.28300 cm3"},
                                  {"r\n2\n6.283\n", " Výsledek : r = 1.00000 cm"},
                                  {"v\n1\n18.849\n", " Výsledek : v = 2.00000 cm"},
                              });
}

TEST_F(CylinderTest, HasNoChoiceAndAsksTheHeightFirstForTheVolume) {
  // Small s is refused, then V leads straight to the values, with v before r as in its case row.
  RunUntilKeysRunOut(CylinderCalc, "s\nV\n2\n1\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (S,V,v nebo r)  : s",
                              " Co chcete vypočítat? (S,V,v nebo r)  : V",
                              " Zadejte v : 2",
                              " Zadejte r : 1",
                              " Výsledek : V = 6.28300 cm3",
                          }));
}

TEST_F(CylinderTest, Faults) {
  // A radius of 0 makes the divisor 2π · r zero; a height of −2 makes V / (v · π) negative under
  // the root.
  ExpectFault(CylinderCalc, "v\n0\n10\n", "Nelze dělit nulou");
  ExpectFault(CylinderCalc, "r\n-2\n6\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
