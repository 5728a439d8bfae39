/*
 * Types rectangle dialogs and checks the results, the window rows after a choice or a clearing,
 * the repeated choice question and the arithmetic faults. Keys run target, then a number when the
 * target is a or b, then the values in prompt order.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using RectangleTest = DialogTest;

TEST_F(RectangleTest, ComputesASideOrTheWholeFromTheSides) {
  // The rectangle of sides 3 and 4 has diagonal 5, area 12 and perimeter 14, and each script
  // recovers one of these from two others. The last script fits no rectangle: 14 / 2 - 10 = -3 is
  // expected as a plain negative result, not as a fault.
  ExpectResults(RectangleCalc, {
                                   {"a\n1\n4\n12\n", " Výsledek : a = 3.00000 cm"},
                                   {"a\n2\n4\n14\n", " Výsledek : a = 3.00000 cm"},
                                   {"a\n3\n4\n5\n", " Výsledek : a = 3.00000 cm"},
                                   {"b\n1\n3\n12\n", " Výsledek : b = 4.00000 cm"},
                                   {"b\n2\n3\n14\n", " Výsledek : b = 4.00000 cm"},
                                   {"b\n3\n3\n5\n", " Výsledek : b = 4.00000 cm"},
                                   {"u\n3\n4\n", " Výsledek : u = 5.00000 cm"},
                                   {"s\n3\n4\n", " Výsledek : s = 12.00000 cm²"},
                                   {"o\n3\n4\n", " Výsledek : o = 14.00000 cm"},
                                   {"a\n2\n10\n14\n", " Výsledek : a = -3.00000 cm"},
                               });
}

TEST_F(RectangleTest, AsksTheOtherSideAfterTheChoice) {
  // Target b with choice 2 selects b2, which asks the other side before the perimeter: 14 / 2 - 3
  // = 4. The choice line for b is expected with an unaccented vase, unlike the one for a.
  RunUntilKeysRunOut(RectangleCalc, "b\n2\n3\n14\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " K výpočtu potřebujete znát hodnoty :",
                              " 1:a,s    2:a,o    3:a,u    vase volba : 2",
                              " Zadejte stranu a : 3",
                              " Zadejte o : 14",
                              " Výsledek : b = 4.00000 cm",
                          }));
}

TEST_F(RectangleTest, ClearsTheWindowForTheDiagonalAreaAndPerimeter) {
  // Clearing removes the target question with its answer, so the prompts start on the first row
  // and two rows stay empty below the result.
  RunUntilKeysRunOut(RectangleCalc, "s\n3\n4\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Zadejte hodnotu \"a\" (v cm) : 3",
                              " Zadejte hodnotu \"b\" (v cm) : 4",
                              " Výsledek : s = 12.00000 cm²",
                              "",
                              "",
                          }));
}

TEST_F(RectangleTest, AChoiceOutOfRangeRepeatsOnlyTheChoiceLine) {
  // Both 4 and 0 lie outside the choices 1 to 3. The line above the choices must appear once, and
  // the target must not be asked again.
  RunUntilKeysRunOut(RectangleCalc, "a\n4\n0\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (a,b,u,s nebo o) : a",
                              " K výpočtu potřebujete znát hodnoty :",
                              " 1:b,s    2:b,o    3:b,u    vaše volba : 4",
                              " 1:b,s    2:b,o    3:b,u    vaše volba : 0",
                              " 1:b,s    2:b,o    3:b,u    vaše volba :",
                          }));
}

TEST_F(RectangleTest, FaultsOfItsFormulas) {
  // In order: a division 12 / 0, the root of 9 - 25, and a product of 1e60 from two inputs that
  // are accepted on their own.
  ExpectFault(RectangleCalc, "a\n1\n0\n12\n", "Nelze dělit nulou");
  ExpectFault(RectangleCalc, "a\n3\n5\n3\n", "Chyba v zadání");
  ExpectFault(RectangleCalc, "s\n1e30\n1e30\n", "Výsledek je mimo rozsah");
}

}  // namespace
}  // namespace veldor
