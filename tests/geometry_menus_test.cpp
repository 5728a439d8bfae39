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
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.path.back());
    const std::string to_entry = KeysTo(walk.path);
    const ScreenImage menu = ScreenAfter(to_entry);
    ScreenAfter(to_entry + "\n" + walk.dialog);
    EXPECT_EQ(WindowDepth(), 1);  // the dialog, over the menus
    EXPECT_EQ(DialogRow(15), walk.result) << ScreenText();
    EXPECT_TRUE(ScreenAfter(to_entry + "\n" + walk.dialog + "x") == menu) << ScreenText();
  }
}

TEST_F(GeometryMenusTest, AFaultShowsItsMessageAndTheMenuGoesOn) {
  const std::string kruh = KeysTo({"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"});
  const ScreenImage menu = ScreenAfter(kruh);
  ScreenAfter(kruh + "\nr\n2\n-1\n");
  EXPECT_NE(Row(20).find(" Chyba v zadání"), std::string::npos) << ScreenText();
  EXPECT_TRUE(ScreenAfter(kruh + "\nr\n2\n-1\nx") == menu) << ScreenText();
}

}  // namespace
}  // namespace veldor
