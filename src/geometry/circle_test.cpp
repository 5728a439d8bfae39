/*
 * Drives the circle calculator with typed keys and compares the text it leaves in its window. One
 * test pairs key scripts with result lines, one reads the rows of refused letters, and one expects
 * a fault text.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using CircleTest = DialogTest;

// Every value depends on π = 3.1415 and 2π = 6.283.
TEST_F(CircleTest, ComputesEachQuantityWithTheShortenedPi) {
  // A script is the target letter, the choice and the values, each ended by Enter. The last
  // decimals pin the constant: o for r = 1 is 6.28300 here, while an unshortened π would give
  // 6.28319.
  ExpectResults(CircleCalc, {
                                {"s\n1\n1\n", " Výsledek : s = 3.14150 cm²"},
                                {"s\n1\n10\n", " Výsledek : s = 314.15000 cm²"},
                                {"s\n2\n2\n", " Výsledek : s = 3.14150 cm²"},
                                {"s\n3\n6.283\n2\n", " Výsledek : s = 3.14150 cm²"},
                                {"o\n1\n1\n", " Výsledek : o = 6.28300 cm"},
                                {"o\n2\n2\n", " Výsledek : o = 6.28300 cm"},
                                {"o\n3\n3.1415\n", " Výsledek : o = 6.28300 cm"},
                                {"r\n1\n6.283\n", " Výsledek : r = 1.00000 cm"},
                                {"r\n2\n3.1415\n", " Výsledek : r = 1.00000 cm"},
                                {"r\n3\n5\n", " Výsledek : r = 2.50000 cm"},
                                {"d\n1\n1.5\n", " Výsledek : d = 3.00000 cm"},
                                {"d\n2\n3.1415\n", " Výsledek : d = 2.00000 cm"},
                                {"d\n3\n31.415\n", " Výsledek : d = 10.00000 cm"},
                            });
}

TEST_F(CircleTest, RepeatsTheTargetQuestionForCapitals) {
  // Each refused capital keeps its row; row 15 shows the question still waiting when the keys have
  // run out.
  RunUntilKeysRunOut(CircleCalc, "R\nD\n");
  EXPECT_EQ(DialogRow(13), " Co chcete vypočítat? (d,s,o nebo r)  : R");
  EXPECT_EQ(DialogRow(14), " Co chcete vypočítat? (d,s,o nebo r)  : D");
  EXPECT_EQ(DialogRow(15), " Co chcete vypočítat? (d,s,o nebo r)  :");
}

// Choice 2 takes the area, as 3.1415 gives r = 1 above; -1 must end in the fault text.
TEST_F(CircleTest, RadiusFromANegativeAreaIsAFault) {
  ExpectFault(CircleCalc, "r\n2\n-1\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
