// From the main menu to the calculators of ZAKLADNÍ POČÍTÁNÍ, ZLOMKY and PRVOČÍSLA and
// back: the dialog opens over the menu cascade, and after its closing key the menu is there
// as it was.
#include <string>
#include <vector>

#include "menu_walk.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class ArithmeticMenusTest : public MenuWalkTest {};

struct Walk {
  std::string to_entry;  // from the main menu to the calculator's entry, selected
  std::string dialog;    // the keys the dialog reads before its closing key
  int row;               // a row of the dialog and what it shows then
  std::string shows;
};

const std::string kZakladniPocitani = "\n\n\n";
const std::string kZlomky = "\n\n{Down}\n";
const std::string kPrvocisla = "\n\n{Down}{Down}\n";

TEST_F(ArithmeticMenusTest, EachMenuReachesItsCalculatorsAndComesBack) {
  const std::vector<Walk> walks = {
      {kZakladniPocitani + "{Down}{Down}{Down}", "2 3 0\n", 14, " Výsledek je : 6.00000"},
      {kZakladniPocitani + "{Down}{Down}{Down}{Down}{Down}", "27\n3\n0\n", 14, " Výsledek je : 3"},
      {kZakladniPocitani + "{Down}{Down}{Down}{Down}{Down}{Down}", "7483\n6\n", 9, " 7483 : 6 = 1247 (1)"},
      {kZlomky + "{Down}{Down}{Down}{Down}{Down}{Down}{Down}", "7\n3\n", 13, " ─── = 2───"},
      {kZlomky + "{Down}{Down}{Down}{Down}", "6\n8\n", 13, " ─── = ───"},
      {kPrvocisla + "{Down}", "360\n", 13, " 360 = 2*2*2*3*3*5"},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.to_entry);
    const ScreenImage menu = ScreenAfter(walk.to_entry);
    ScreenAfter(walk.to_entry + "\n" + walk.dialog);
    EXPECT_GE(WindowDepth(), 1);
    EXPECT_NE(Row(walk.row).find(walk.shows), std::string::npos) << ScreenText();
    EXPECT_TRUE(ScreenAfter(walk.to_entry + "\n" + walk.dialog + "x") == menu) << ScreenText();
  }
}

TEST_F(ArithmeticMenusTest, AFaultShowsItsMessageAndTheMenuGoesOn) {
  const std::string odmocnina = kZakladniPocitani + "{Down}{Down}{Down}{Down}{Down}";
  const ScreenImage menu = ScreenAfter(odmocnina);
  ScreenAfter(odmocnina + "\n-4\n2\n");
  EXPECT_NE(Row(20).find(" Chyba v zadání"), std::string::npos) << ScreenText();
  EXPECT_TRUE(ScreenAfter(odmocnina + "\n-4\n2\nx") == menu) << ScreenText();
}

}  // namespace
}  // namespace veldor
