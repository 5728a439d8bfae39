// From the main menu to the calculators of ZAKLADNÍ POČÍTÁNÍ, ZLOMKY and PRVOČÍSLA and
// back: the dialog opens over the menu cascade, and after its closing key the menu is there
// as it was.
#include <string>
#include <vector>

#include "menu_path.h"
#include "menu_walk.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class ArithmeticMenusTest : public MenuWalkTest {};

MenuPath Aritmetika(std::initializer_list<std::string> rest) { return Under({"MATEMATIKA", "ARITMETIKA"}, rest); }

struct Walk {
  MenuPath path;       // from the main menu to the calculator's entry
  std::string dialog;  // the keys the dialog reads before its closing key
  int row;             // a row of the dialog and what it shows then
  std::string shows;
};

TEST_F(ArithmeticMenusTest, EachMenuReachesItsCalculatorsAndComesBack) {
  const std::vector<Walk> walks = {
      {Aritmetika({"ZAKLADNÍ POČÍTÁNÍ", "NÁSOBENÍ"}), "2 3 0\n", 14, " Výsledek je : 6.00000"},
      {Aritmetika({"ZAKLADNÍ POČÍTÁNÍ", "ODMOCNINA"}), "27\n3\n0\n", 14, " Výsledek je : 3"},
      {Aritmetika({"ZAKLADNÍ POČÍTÁNÍ", "DĚLENÍ S OCÁSKEM"}), "7483\n6\n", 9, " 7483 : 6 = 1247 (1)"},
      {Aritmetika({"ZLOMKY", "ZLOMEK => SMÍŠENÉ ČÍSLO"}), "7\n3\n", 13, " ─── = 2───"},
      {Aritmetika({"ZLOMKY", "ÚPRAVA ZLOMKU NA ZÁKL. TVAR"}), "6\n8\n", 13, " ─── = ───"},
      {Aritmetika({"PRVOČÍSLA", "ROZKLAD ČÍSLA NA PRVOČINITELE"}), "360\n", 13, " 360 = 2*2*2*3*3*5"},
  };
  ExpectEachWalkThereAndBack(walks, [](const Walk& walk) {
    EXPECT_GE(WindowDepth(), 1);
    EXPECT_NE(Row(walk.row).find(walk.shows), std::string::npos) << ScreenText();
  });
}

TEST_F(ArithmeticMenusTest, AFaultShowsItsMessageAndTheMenuGoesOn) {
  ExpectFaultThereAndBack(Aritmetika({"ZAKLADNÍ POČÍTÁNÍ", "ODMOCNINA"}), "-4\n2\n", " Chyba v zadání");
}

}  // namespace
}  // namespace veldor
