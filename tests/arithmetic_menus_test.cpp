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

struct Walk {
  std::string menu;    // the menu of ARITMETIKA the calculator's entry is in
  std::string entry;
  std::string dialog;  // the keys the dialog reads before its closing key
  int row;             // a row of the dialog and what it shows then
  std::string shows;
};

TEST_F(ArithmeticMenusTest, EachMenuReachesItsCalculatorsAndComesBack) {
  const std::vector<Walk> walks = {
      {"ZAKLADNÍ POČÍTÁNÍ", "NÁSOBENÍ", "2 3 0\n", 14, " Výsledek je : 6.00000"},
      {"ZAKLADNÍ POČÍTÁNÍ", "ODMOCNINA", "27\n3\n0\n", 14, " Výsledek je : 3"},
      {"ZAKLADNÍ POČÍTÁNÍ", "DĚLENÍ S OCÁSKEM", "7483\n6\n", 9, " 7483 : 6 = 1247 (1)"},
      {"ZLOMKY", "ZLOMEK => SMÍŠENÉ ČÍSLO", "7\n3\n", 13, " ─── = 2───"},
      {"ZLOMKY", "ÚPRAVA ZLOMKU NA ZÁKL. TVAR", "6\n8\n", 13, " ─── = ───"},
      {"PRVOČÍSLA", "ROZKLAD ČÍSLA NA PRVOČINITELE", "360\n", 13, " 360 = 2*2*2*3*3*5"},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.entry);
    const std::string to_entry = KeysTo({"MATEMATIKA", "ARITMETIKA", walk.menu, walk.entry});
    const ScreenImage menu = ScreenAfter(to_entry);
    ScreenAfter(to_entry + "\n" + walk.dialog);
    EXPECT_GE(WindowDepth(), 1);
    EXPECT_NE(Row(walk.row).find(walk.shows), std::string::npos) << ScreenText();
    EXPECT_TRUE(ScreenAfter(to_entry + "\n" + walk.dialog + "x") == menu) << ScreenText();
  }
}

TEST_F(ArithmeticMenusTest, AFaultShowsItsMessageAndTheMenuGoesOn) {
  const std::string odmocnina = KeysTo({"MATEMATIKA", "ARITMETIKA", "ZAKLADNÍ POČÍTÁNÍ", "ODMOCNINA"});
  const ScreenImage menu = ScreenAfter(odmocnina);
  ScreenAfter(odmocnina + "\n-4\n2\n");
  EXPECT_NE(Row(20).find(" Chyba v zadání"), std::string::npos) << ScreenText();
  EXPECT_TRUE(ScreenAfter(odmocnina + "\n-4\n2\nx") == menu) << ScreenText();
}

}  // namespace
}  // namespace veldor
