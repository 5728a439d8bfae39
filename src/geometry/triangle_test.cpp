/*
 * Checks the triangle dialog's formulas, its direct and numbered paths, and its division fault
 * through typed keys. The results nearly all come from the one triangle 3, 4, 5, so a value
 * computed in one script serves as input in another and a mistake in one formula shows against the
 * rest.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using TriangleTest = DialogTest;

// A digit after a, o, s, b or c is the choice of formula; after R, r and v the first number is
// already a value. The last script has sides that form no triangle, and the difference is still
// shown: 10 - 4 - 7 = -1.
TEST_F(TriangleTest, ComputesEachQuantity) {
  ExpectResults(TriangleCalc, {
                                  {"a\n1\n12\n4\n5\n", " Výsledek : a = 3.00000 cm"},
                                  {"a\n2\n6\n4\n", " Výsledek : a = 3.00000 cm"},
                                  {"a\n3\n4\n5\n6\n2.5\n", " Výsledek : a = 3.00000 cm"},
                                  {"o\n1\n3\n4\n5\n", " Výsledek : o = 12.00000 cm"},
                                  {"o\n2\n6\n1\n", " Výsledek : o = 12.00000 cm"},
                                  {"s\n1\n3\n4\n", " Výsledek : s = 6.00000 cm²"},
                                  {"s\n2\n1\n12\n", " Výsledek : s = 6.00000 cm²"},
                                  {"s\n3\n3\n4\n5\n2.5\n", " Výsledek : s = 6.00000 cm²"},
                                  {"b\n1\n3\n5\n12\n", " Výsledek : b = 4.00000 cm"},
                                  {"b\n2\n3\n5\n6\n2.5\n", " Výsledek : b = 4.00000 cm"},
                                  {"c\n1\n3\n4\n12\n", " Výsledek : c = 5.00000 cm"},
                                  {"c\n2\n3\n4\n6\n2.5\n", " Výsledek : c = 5.00000 cm"},
                                  {"R\n3\n4\n5\n6\n", " Výsledek : R = 2.50000 cm"},
                                  {"r\n12\n6\n", " Výsledek : r = 1.00000 cm"},
                                  {"v\n6\n3\n", " Výsledek : v = 4.00000 cm"},
                                  {"a\n1\n10\n4\n7\n", " Výsledek : a = -1.00000 cm"},
                              });
}

// "A" is refused, while "R" is accepted as a target of its own. No choice line appears, and the
// window is cleared before the prompts: four prompts and the result take all five rows. The radius
// is 3·4·5 / (4·6) = 2.5.
TEST_F(TriangleTest, RadiusTargetsGoStraightToTheirPrompts) {
  RunUntilKeysRunOut(TriangleCalc, "A\nR\n3\n4\n5\n6\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Zadejte a : 3",
                              " Zadejte b : 4",
                              " Zadejte c : 5",
                              " Zadejte s : 6",
                              " Výsledek : R = 2.50000 cm",
                          }));
}

// Perimeter has only cases "o1" and "o2", so 3 is refused although a and s do offer it. The window
// is not cleared before the choice: three header rows, the target question, the intro and two
// choice lines make seven lines, which scroll by two and leave the last three in rows 13 to 15.
TEST_F(TriangleTest, AChoiceBeyondATwoItemListRepeatsTheChoiceLine) {
  RunUntilKeysRunOut(TriangleCalc, "o\n3\n");
  EXPECT_EQ(DialogRow(13), " K výpočtu potřebujete znát hodnoty :");
  EXPECT_EQ(DialogRow(14), " 1:a,b,c    2:s,r    vaše volba : 3");
  EXPECT_EQ(DialogRow(15), " 1:a,b,c    2:s,r    vaše volba :");
}

// The height is s / (0.5·a), so the side typed second becomes a divisor of 0.
TEST_F(TriangleTest, ZeroSideForTheHeightIsADivisionByZero) {
  ExpectFault(TriangleCalc, "v\n6\n0\n", "Nelze dělit nulou");
}

}  // namespace
}  // namespace veldor
