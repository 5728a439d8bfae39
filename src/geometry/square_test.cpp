/*
 * Drives the square dialog with typed keys and checks the text it shows. A script names the target
 * letter, then the source letter, then the value, one per line, so a run passes through two
 * questions and one prompt before the result. The tests cover the conversions between side,
 * diagonal, area and perimeter, the questions that repeat on a refused answer, and the fault for a
 * root that does not exist. Scripts that stop early leave the dialog waiting, and its rows are
 * then compared as they stand.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using SquareTest = DialogTest;

// Each script is target, source, value. For "u", "o", 20 the side is 20 / 4 = 5 and the diagonal
// 5·√2 = 7.07107. Negative input is not refused where the formula can take it: a side of -2 gives
// a perimeter of -8.
TEST_F(SquareTest, ComputesEachQuantityFromEachOther) {
  ExpectResults(SquareCalc, {
                                {"a\no\n10\n", " Výsledek : a = 2.50000 cm"},
                                {"a\nu\n1\n", " Výsledek : a = 0.70711 cm"},
                                {"a\ns\n16\n", " Výsledek : a = 4.00000 cm"},
                                {"u\na\n5\n", " Výsledek : u = 7.07107 cm"},
                                {"u\ns\n8\n", " Výsledek : u = 4.00000 cm"},
                                {"u\no\n20\n", " Výsledek : u = 7.07107 cm"},
                                {"s\nu\n4\n", " Výsledek : s = 8.00000 cm²"},
                                {"s\na\n3\n", " Výsledek : s = 9.00000 cm²"},
                                {"s\no\n12\n", " Výsledek : s = 9.00000 cm²"},
                                {"o\na\n2.5\n", " Výsledek : o = 10.00000 cm"},
                                {"o\nu\n2\n", " Výsledek : o = 5.65685 cm"},
                                {"o\ns\n9\n", " Výsledek : o = 12.00000 cm"},
                                {"au\nu\n1\n", " Výsledek : a = 0.70711 cm"},  // rest of line ignored
                                {"o\na\n-2\n", " Výsledek : o = -8.00000 cm"},
                            });
}

// An accepted target wipes the header and the first question, so the source question stands in the
// top row with the chosen letter in quotes. The two empty strings are rows of the window not yet
// written to.
TEST_F(SquareTest, ClearsTheWindowAndAsksTheSourceInQuotes) {
  RunUntilKeysRunOut(SquareCalc, "a\no\n10\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Z jaké hodnoty chcete vypočítat \"a\"? (u,s nebo o) : o",
                              " Zadejte hodnotu \"o\" (v cm) : 10",
                              " Výsledek : a = 2.50000 cm",
                              "",
                              "",
                          }));
}

TEST_F(SquareTest, RepeatsTheTargetQuestionUntilAnAcceptedLetter) {
  // Upper case, a leading blank and an empty line are no answer.
  RunUntilKeysRunOut(SquareCalc, "A\n a\n\n");
  // The header and four questions fill the five rows: three refused answers and the question still
  // waiting. Its trailing blank is missing here because rows are compared without blanks at their
  // end.
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " !!! hodnoty zadávejte v centrimetrech !!!",
                              " Co chcete vypočítat? (a,u,s nebo o) : A",
                              " Co chcete vypočítat? (a,u,s nebo o) :  a",
                              " Co chcete vypočítat? (a,u,s nebo o) :",
                              " Co chcete vypočítat? (a,u,s nebo o) :",
                          }));
}

// A target cannot be its own source, so "a" is refused after "a", and "U" is refused for its case.
// Only the source question repeats; the target already chosen is kept.
TEST_F(SquareTest, RepeatsTheSourceQuestionForTheTargetItself) {
  RunUntilKeysRunOut(SquareCalc, "a\na\nU\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Z jaké hodnoty chcete vypočítat \"a\"? (u,s nebo o) : a",
                              " Z jaké hodnoty chcete vypočítat \"a\"? (u,s nebo o) : U",
                              " Z jaké hodnoty chcete vypočítat \"a\"? (u,s nebo o) :",
                              "",
                              "",
                          }));
}

// The side is the square root of the area, so -4 has no real result and ends in the input fault
// instead of a result line.
TEST_F(SquareTest, RootOfANegativeAreaIsAFault) {
  ExpectFault(SquareCalc, "a\ns\n-4\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
