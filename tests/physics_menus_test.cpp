// From the main menu to the unit converters and the physics calculators and back: the
// dialog opens over the menu cascade, and after its closing key the menu is there as it
// was. The key that closes a message box acts on the menus: Esc ends the program through
// the farewell screen, Tab goes back to the main menu, any other key leaves the menu as it was.
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "menu_path.h"
#include "menu_walk.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class PhysicsMenusTest : public MenuWalkTest {};

struct Walk {
  MenuPath path;       // from the main menu to the calculator's entry
  std::string dialog;  // the keys the dialog reads before its closing key
  std::string result;  // the last row of text in the dialog window
};

MenuPath Vzorce(std::initializer_list<std::string> rest) { return Under({"FYZIKA", "VÝPOČTY VZORCŮ"}, rest); }
MenuPath Prevody(std::initializer_list<std::string> rest) { return Under({"FYZIKA", "PŘEVODY JEDNOTEK"}, rest); }

TEST_F(PhysicsMenusTest, EachMenuReachesItsCalculatorAndComesBack) {
  const std::vector<Walk> walks = {
      {Prevody({"JEDNOTKY DÉLKY"}), "23 cm dm\n", " Výsledek je : 2.30000 dm."},
      {Prevody({"JEDNOTKY OBJEMU"}), "1 hl dm3\n", " Výsledek je : 100.00000 dm3."},
      {Prevody({"OSTATNÍ JEDNOTKY", "JEDNOTKY RYCHLOSTI"}), "36 km/h m/s\n", " Výsledek je : 10.00008 m/s."},
      {Prevody({"OSTATNÍ JEDNOTKY", "JEDNOTKY HUSTOTY"}), "2.7 g/cm3 KG/M3\n", " Výsledek je : 2700.00000 kg/m3."},
      {Vzorce({"MECHANIKA", "SÍLA", "PÁKA"}), "f\n2 1 100\n", " Výsledek je : 50.0 N ."},
      {Vzorce({"MECHANIKA", "SÍLA", "SPOJENÉ NÁDOBY"}), "F1\n100 2 10\n",
       " Výsledná hodnota  je : 20.00000 daných jednotek."},
      {Vzorce({"MECHANIKA", "POHYB", "ROVNOMĚRNÝ PŘÍMOČARÝ POHYB"}), "D\n4\n2.5\n", " Dráha je : 10.00000 m."},
      {Vzorce({"MECHANIKA", "POHYB", "VOLNÝ PÁD"}), "d\nz\n2\n", " Dráha je : 20.00000 m."},
      {Vzorce({"ELEKTŘINA", "OHMŮV ZÁKON"}), "?\n12\n4\n", " Výsledné I = 3.00000"},
      {Vzorce({"ELEKTŘINA", "ODPOR", "PARALELNÍ SOUČET REZISTORŮ"}), "120\n135\n",
       " Výsledný odpor je : 63.52941 ohmů."},
      {Vzorce({"ELEKTŘINA", "KAPACITA", "SÉRIOVÝ SOUČET KONDENZÁTORŮ"}), "10\n40\n",
       " Výsledná kapacita je : 8.00000 daných jednotek."},
      {Vzorce({"VÝPOČTY HUSTOTY"}), "Hustota\n2\n15\n", " Výsledná hustota je : 7.5 kg/m3."},
  };
  ExpectEachWalkThereAndBack(walks, [](const Walk& walk) {
    EXPECT_EQ(WindowDepth(), 1);  // the dialog, over the menus
    EXPECT_EQ(LastDialogRow(), walk.result) << ScreenText();
  });
}

TEST_F(PhysicsMenusTest, TheKeyThatClosesAMessageBoxActsOnTheMenus) {
  const std::string uniform = KeysTo(Vzorce({"MECHANIKA", "POHYB", "ROVNOMĚRNÝ PŘÍMOČARÝ POHYB"}));
  const std::string accelerated = KeysTo(Vzorce({"MECHANIKA", "POHYB", "ROVNOMĚRNĚ ZRYCHLENÝ POHYB"}));
  const std::string ohm = KeysTo(Vzorce({"ELEKTŘINA", "OHMŮV ZÁKON"}));
  const ScreenImage main_menu = ScreenAfter("");
  for (const auto& [to_entry, dialog] : std::vector<std::pair<std::string, std::string>>{
           {uniform, "x\n"}, {accelerated, "z\nq\n"}, {ohm, "?\n12\nR\n"}}) {
    SCOPED_TRACE(to_entry + dialog);
    const ScreenImage menu = ScreenAfter(to_entry);
    ScreenAfter(to_entry + "\n" + dialog);
    EXPECT_EQ(WindowDepth(), 2) << ScreenText();  // the dialog and its box
    EXPECT_TRUE(ScreenAfter(to_entry + "\n" + dialog + "q") == menu) << ScreenText();
    EXPECT_TRUE(ScreenAfter(to_entry + "\n" + dialog + "{Tab}") == main_menu) << ScreenText();
    EXPECT_EQ(DeepestMenuShown().count, 4);
    ScreenAfter(to_entry + "\n" + dialog + "{Esc}");
    EXPECT_NE(ScreenText().find("Děkujeme"), std::string::npos) << ScreenText();
  }
}

}  // namespace
}  // namespace veldor
