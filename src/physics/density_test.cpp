/*
 * Runs the density dialog on typed input and checks the rows, boxes and window text it shows. Each
 * input string holds one answer per line in the order of the prompts: the quantity first, then its
 * two values. Result rows pair such an input with the last prompt and the result line expected
 * from it.
 */
#include "physics/density.h"

#include "dialog_probe.h"
#include "golden_dialogs.h"

namespace veldor {
namespace {

class DensityTest : public DialogTest {};

TEST_F(DensityTest, EachQuantityByItsWordsAndLetters) {
  ExpectResultRows(
      DensityCalc,
      {
          {"Hustota\n2\n15\n", " Zadejte hmotnost (kg) : 15", " Výsledná hustota je : 7.5 kg/m3."},
          {"h\n3\n1\n", " Zadejte hmotnost (kg) : 1", " Výsledná hustota je : 0.3 kg/m3."},
          {"hMotnost\n0.5\n800\n", " Zadejte hustotu (kg/m3) : 800", " Výsledná hmotnost je : 400.0 kg."},
          {"M\n0.5\n800\n", " Zadejte hustotu (kg/m3) : 800", " Výsledná hmotnost je : 400.0 kg."},
          {"V\n1000\n200\n", " Zadejte hmotnost (kg) : 200", " Výsledný objem je : 0.2 m3."},
          {"O\n1000\n200\n", " Zadejte hmotnost (kg) : 200", " Výsledný objem je : 0.2 m3."},
          {"objem\n1000\n200\n", " Zadejte hmotnost (kg) : 200", " Výsledný objem je : 0.2 m3."},
      });
}

// The reply must equal one accepted word: a space at either end, a prefix such as "hust" or the
// whole list "hustota h" does not count.
TEST_F(DensityTest, AnythingButAWholeAcceptedWordIsRejected) {
  ExpectInputErrorBox(DensityCalc, {"hustota \n", " h\n", "hust\n", "x\n", "\n", "hustota h\n", "m3\n"});
}

// 1e20 is accepted as a value, but the product 1e40 is out of range. The comma in "0,5" is refused
// at the first prompt, so no second value is typed.
TEST_F(DensityTest, FaultsOfTheFormulasAndTheNumbers) {
  ExpectFaults({
      {DensityCalc, "h\n0\n15\n", "Nelze dělit nulou"},
      {DensityCalc, "o\n0\n15\n", "Nelze dělit nulou"},
      {DensityCalc, "m\n1e20\n1e20\n", "Výsledek je mimo rozsah"},
      {DensityCalc, "m\n0,5\n", "Chyba v zadání"},
  });
}

TEST_F(DensityTest, TheKeyThatClosesTheBoxStaysForTheMenus) { ExpectBoxKeyKept({DensityCalc}, "x\n"); }

TEST_F(DensityTest, TheWindowsTexts) {
  ExpectGoldenDialogs(*this, {
                                 {DensityCalc, "objem\n1000\n200\n", "density"},
                             });
}

}  // namespace
}  // namespace veldor
