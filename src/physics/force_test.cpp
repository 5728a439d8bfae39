/*
 * Checks the lever and the communicating vessels by typing a target and then three values, and
 * reading back the prompt and the result. The target decides which three values are asked and in
 * what order, so the same numbers mean different things from row to row. Both dialogs compare the
 * first word of the target line, in any letter case, and may take the three values from one line
 * or several.
 */
#include "physics/force.h"

#include <string>

#include "dialog_probe.h"
#include "golden_dialogs.h"
#include "harness.h"

namespace veldor {
namespace {

class ForceTest : public DialogTest {};

// For F the values are a, b, G: (1 / 2) * 100 = 50. Words after the target and a fourth number are
// ignored, leading spaces are skipped, and a negative arm simply gives a negative force.
TEST_F(ForceTest, LeverComputesEachOfTheFour) {
  ExpectResultRows(LeverCalc,
                   {
                       {"F\n2 1 100\n", " Zadejte a,b,G : 2 1 100", " Výsledek je : 50.0 N ."},
                       {"a\n50 1 100\n", " Zadejte F,b,G : 50 1 100", " Výsledek je : 2.0 m ."},
                       {"b\n50 2 100\n", " Zadejte F,a,G : 50 2 100", " Výsledek je : 1.0 m ."},
                       {"G\n50 2 1\n", " Zadejte F,a,b : 50 2 1", " Výsledek je : 100.0 N ."},
                       {"g the weight\n50 2 1 7\n", " Zadejte F,a,b : 50 2 1 7", " Výsledek je : 100.0 N ."},
                       {"  f\n-2 1 100\n", " Zadejte a,b,G : -2 1 100", " Výsledek je : -50.0 N ."},
                   });
}

// Line ends separate values just as spaces do, and the empty line after the 2 is skipped instead
// of counting as a value.
TEST_F(ForceTest, LeverValuesOnThreeLinesWorkLikeOneLine) {
  Type("f\n2\n\n1\n100\n");
  RunToWait(LeverCalc);
  EXPECT_EQ(LastDialogRow(), " Výsledek je : 50.0 N .");
}

TEST_F(ForceTest, VesselsComputesEachOfTheFour) {
  ExpectResultRows(VesselsCalc, {
                                    {"F1\n100 2 10\n", " Zadejte f2 s1 s2 : 100 2 10",
                                     " Výsledná hodnota  je : 20.00000 daných jednotek."},
                                    {"f2\n20 2 10\n", " Zadejte f1,s1,s2 : 20 2 10",
                                     " Výsledná hodnota  je : 100.00000 daných jednotek."},
                                    {"s1\n20 100 10\n", " Zadejte f1,f2,s2 : 20 100 10",
                                     " Výsledná hodnota  je : 2.00000 daných jednotek."},
                                    {"S2 please\n20 100 2\n", " Zadejte f1,f2,s1 : 20 100 2",
                                     " Výsledná hodnota  je : 10.00000 daných jednotek."},
                                });
}

// The whole first word has to match, so "fa" does not select f. The target names are not shared:
// "f1" is unknown to the lever and plain "f" to the vessels.
TEST_F(ForceTest, AnUnknownTargetGivesTheInputErrorBoxAndNoPrompt) {
  ExpectInputErrorBox(LeverCalc, {"x\n", "\n", "fa\n", "f1\n", "ff\n"});
  ExpectInputErrorBox(VesselsCalc, {"f\n", "\n", "s\n", "f12\n", "f1x\n"});
}

// Each zero sits in the position that its target divides by, which moves with the prompt order.
// The overflow case fails at the product 1e30 * 1e30, before the division by b. Commas do not
// separate values, so "2,1,100" is one unreadable number.
TEST_F(ForceTest, FaultsOfTheFormulasAndTheNumbers) {
  ExpectFaults({
      {LeverCalc, "f\n0 1 100\n", "Nelze dělit nulou"},
      {LeverCalc, "a\n0 1 100\n", "Nelze dělit nulou"},
      {LeverCalc, "b\n1 1 0\n", "Nelze dělit nulou"},
      {LeverCalc, "g\n1 1 0\n", "Nelze dělit nulou"},
      {LeverCalc, "f\n2,1,100\n", "Chyba v zadání"},
      {LeverCalc, "g\n1e30 1e30 1e-30\n", "Výsledek je mimo rozsah"},
      {VesselsCalc, "f1\n1 1 0\n", "Nelze dělit nulou"},
      {VesselsCalc, "f2\n1 0 1\n", "Nelze dělit nulou"},
      {VesselsCalc, "s1\n1 0 1\n", "Nelze dělit nulou"},
      {VesselsCalc, "s2\n0 1 1\n", "Nelze dělit nulou"},
      {VesselsCalc, "s2\n1 x 1\n", "Chyba v zadání"},
  });
}

TEST_F(ForceTest, TheKeyThatClosesTheBoxStaysForTheMenus) {
  ExpectBoxKeyKept({LeverCalc, VesselsCalc}, "x\n");
}

TEST_F(ForceTest, TheWindowsTexts) {
  ExpectGoldenDialogs(*this, {
                                 {LeverCalc, "a\n50 1 100\n", "lever"},
                                 {VesselsCalc, "s1\n20 100 10\n", "vessels"},
                             });
}

}  // namespace
}  // namespace veldor
