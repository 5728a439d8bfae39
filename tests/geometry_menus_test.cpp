// From the main menu to each geometry calculator and back: the dialog opens over the menu
// cascade, and after its closing key the menu is there as it was, its entry still selected.
#include <string>

#include "dialog_probe.h"
#include "menu_path.h"
#include "menu_walk.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class GeometryMenusTest : public MenuWalkTest {};

struct Walk {
  MenuPath path;       // from the main menu to the calculator's entry
  std::string dialog;  // the keys the dialog reads before its closing key
  std::string result;  // the last row of the dialog window
};

TEST_F(GeometryMenusTest, EachMenuReachesItsCalculatorAndComesBack) {
  const std::vector<Walk> walks = {
      {{"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"}, "s\n1\n1\n", " Výsledek : s = 3.14150 cm²"},
      {{"MATEMATIKA", "GEOMETRIE", "PROSTOROVÉ ÚTVARY - TĚLESA", "KOULE"}, "S\n1\n1\n",
       " Výsledek : S = 12.56600 cm²"},
      {{"MATEMATIKA", "GEOMETRIE", "OSTATNÍ", "VÝPOČET PYTHAGOROVY VĚTY"}, "c\n2\n4\n3\n",
       " Výsledek : c = 5.00000 cm"},
      {{"MATEMATIKA", "ARITMETIKA", "PROCENTA", "x% z y% je ?%"}, "b\n50\n20\n", " Výsledek : B = 10.00000 % z A"},
  };
  ExpectEachWalkThereAndBack(walks, [](const Walk& walk) {
    EXPECT_EQ(WindowDepth(), 1);  // the dialog, over the menus
    EXPECT_EQ(DialogRow(15), walk.result) << ScreenText();
  });
}

TEST_F(GeometryMenusTest, AFaultShowsItsMessageAndTheMenuGoesOn) {
  ExpectFaultThereAndBack({"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"}, "r\n2\n-1\n", " Chyba v zadání");
}

}  // namespace
}  // namespace veldor
