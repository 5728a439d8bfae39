/*
 * Checks the cube calculator: results from the edge, the edge from surface or diagonal, the
 * repeated questions and the fault for a root of a negative number.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using CubeTest = DialogTest;

TEST_F(CubeTest, ComputesFromTheEdgeAndTheEdgeFromSurfaceOrDiagonal) {
  // The diagonal 1.73205 is slightly below √3, yet the quotient still rounds to 1.00000. The last
  // row fixes that a negative edge is not refused: (−2)³ is written as −8.
  ExpectResults(CubeCalc, {
                              {"S\n2\n", " Výsledek : S = 24.00000 cm²"},
                              {"V\n3\n", " Výsledek : V = 27.00000 cm3"},
                              {"u\n1\n", " Výsledek : u = 1.73205 cm"},
                              {"a\n1\n54\n", " Výsledek : a = 3.00000 cm"},
                              {"a\n2\n1.73205\n", " Výsledek : a = 1.00000 cm"},
                              {"a\n2\n3.4641\n", " Výsledek : a = 2.00000 cm"},
                              {"V\n-2\n", " Výsledek : V = -8.00000 cm3"},
                          });
}

TEST_F(CubeTest, RepeatsTheTargetForSmallLettersAndTheChoiceBeyondTwo) {
  // Small s is refused since the surface is the capital S; 3 is refused since no case is "a3".
  // Only the numbered line comes again, without its intro.
  RunUntilKeysRunOut(CubeCalc, "s\na\n3\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (a,S,V nebo u)  : s",
                              " Co chcete vypočítat? (a,S,V nebo u)  : a",
                              " K výpočtu potřebujete znát hodnoty :",
                              " 1:S    2:u    vaše volba : 3",
                              " 1:S    2:u    vaše volba :",
                          }));
}

// The edge is √(S / 6), so −6 asks for the root of −1.
TEST_F(CubeTest, EdgeFromANegativeSurfaceIsAFault) {
  ExpectFault(CubeCalc, "a\n1\n-6\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
