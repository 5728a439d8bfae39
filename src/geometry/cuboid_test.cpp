/*
 * Checks the cuboid calculator: its six results, the order of its prompts, and the faults for a
 * zero edge and for a product that grows too large.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using CuboidTest = DialogTest;

TEST_F(CuboidTest, ComputesFromTheEdgesAndAnEdgeFromTheVolume) {
  // The first three rows share the edges 2, 3, 4, so the diagonal is √29 = 5.38516; the others
  // recover each edge from the volume 24.
  ExpectResults(CuboidCalc, {
                                {"S\n2\n3\n4\n", " Výsledek : S = 52.00000 cm²"},
                                {"V\n2\n3\n4\n", " Výsledek : V = 24.00000 cm3"},
                                {"u\n2\n3\n4\n", " Výsledek : u = 5.38516 cm"},
                                {"a\n24\n3\n4\n", " Výsledek : a = 2.00000 cm"},
                                {"b\n24\n2\n4\n", " Výsledek : b = 3.00000 cm"},
                                {"c\n24\n2\n3\n", " Výsledek : c = 4.00000 cm"},
                            });
}

TEST_F(CuboidTest, AsksTheVolumeFirstForAnEdge) {
  // The d is refused and its row scrolls away with the header, leaving the accepted b at the top
  // of the window.
  RunUntilKeysRunOut(CuboidCalc, "d\nb\n24\n2\n4\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (a,b,c,S,V nebo u)  : b",
                              " Zadejte V : 24",
                              " Zadejte a : 2",
                              " Zadejte c : 4",
                              " Výsledek : b = 3.00000 cm",
                          }));
}

TEST_F(CuboidTest, Faults) {
  // With c = 0 the divisor b · c is zero. The second script multiplies up to 1e60, which must be
  // reported as out of range instead of being written.
  ExpectFault(CuboidCalc, "a\n24\n3\n0\n", "Nelze dělit nulou");
  ExpectFault(CuboidCalc, "V\n1e20\n1e20\n1e20\n", "Výsledek je mimo rozsah");
}

}  // namespace
}  // namespace veldor
