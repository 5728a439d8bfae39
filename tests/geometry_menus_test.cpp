// From the main menu to each geometry calculator and back: the dialog opens over the menu
// cascade, and after its closing key the menu is there as it was, its entry still selected.
#include <string>

#include "dialog_probe.h"
#include "menu_walk.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class GeometryMenusTest : public MenuWalkTest {};

struct Walk {
  std::string to_entry;  // from the main menu to the calculator's entry, selected
  std::string dialog;    // the keys the dialog reads before its closing key
  std::string result;    // the last row of the dialog window
};

TEST_F(GeometryMenusTest, EachMenuReachesItsCalculatorAndComesBack) {
  const std::string geometrie = "\n{Down}\n";
  const std::vector<Walk> walks = {
      // PLOŠNÉ ÚTVARY › KRUH
      {geometrie + "{Down}{Down}\n{Down}{Down}{Down}{Down}{Down}", "s\n1\n1\n", " Výsledek : s = 3.14150 cm²"},
      // PROSTOROVÉ ÚTVARY - TĚLESA › KOULE
      {geometrie + "{Down}{Down}{Down}\n{Down}{Down}{Down}{Down}{Down}", "S\n1\n1\n",
       " Výsledek : S = 12.56600 cm²"},
      // OSTATNÍ › VÝPOČET PYTHAGOROVY VĚTY
      {geometrie + "{Down}{Down}{Down}{Down}\n", "c\n2\n4\n3\n", " Výsledek : c = 5.00000 cm"},
      // ARITMETIKA › PROCENTA › x% z y% je ?%
      {"\n\n{Down}{Down}{Down}{Down}\n{Down}{Down}{Down}", "b\n50\n20\n", " Výsledek : B = 10.00000 % z A"},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.to_entry);
    const ScreenImage menu = ScreenAfter(walk.to_entry);
    ScreenAfter(walk.to_entry + "\n" + walk.dialog);
    EXPECT_EQ(WindowDepth(), 1);  // the dialog, over the menus
    EXPECT_EQ(DialogRow(15), walk.result) << ScreenText();
    EXPECT_TRUE(ScreenAfter(walk.to_entry + "\n" + walk.dialog + "x") == menu) << ScreenText();
  }
}

TEST_F(GeometryMenusTest, AFaultShowsItsMessageAndTheMenuGoesOn) {
  const std::string kruh = "\n{Down}\n{Down}{Down}\n{Down}{Down}{Down}{Down}{Down}";
  const ScreenImage menu = ScreenAfter(kruh);
  ScreenAfter(kruh + "\nr\n2\n-1\n");
  EXPECT_NE(Row(20).find(" Chyba v zadání"), std::string::npos) << ScreenText();
  EXPECT_TRUE(ScreenAfter(kruh + "\nr\n2\n-1\nx") == menu) << ScreenText();
}

}  // namespace
}  // namespace veldor
