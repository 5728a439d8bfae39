#include "menus/main_menu.h"

#include <string>
#include <vector>

#include "menu_path.h"
#include "menu_walk.h"
#include "menus/menu_loop.h"
#include "menus/menu_tree.h"
#include "platform/console.h"
#include "screen/keys.h"
#include "screen/window_stack.h"
#include "temp_directory.h"

namespace veldor {
namespace {

class MainMenuTest : public MenuWalkTest {
 protected:
  // The farewell window is on the screen, over the main menu that has been left.
  void ExpectFarewellShown() {
    EXPECT_NE(RowPart(6, 13, 67).find("Děkujeme"), std::string::npos) << ScreenText();
    EXPECT_EQ(WindowDepth(), 1);
  }
};

// Into one of the deepest menus: FYZIKA › VÝPOČTY VZORCŮ › MECHANIKA › SÍLA, opened.
std::string IntoSila() { return KeysTo({"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "SÍLA"}) + "\n"; }

TEST_F(MainMenuTest, MenusCascadeFourColumnsRightAndTwoRowsDown) {
  RunUntilKeysRunOut(IntoSila());
  EXPECT_TRUE(MatchesGolden("menus_to_sila"));
  struct Menu {
    int depth;
    std::string first_label;
  };
  const Menu cascade[] = {{0, " MATEMATIKA "}, {1, " VÝPOČTY VZORCŮ "}, {2, " MECHANIKA "},
                          {3, " SÍLA"}, {4, " PÁKA"}};
  for (const Menu& menu : cascade) {
    SCOPED_TRACE(menu.first_label);
    const int x = 9 + 4 * menu.depth;
    const int y = 6 + 2 * menu.depth;
    EXPECT_EQ(RowPart(y, x, x + static_cast<int>(menu.first_label.size()) - 1).substr(0, 6),
              menu.first_label.substr(0, 6));
  }
  // The deepest menu is SÍLA with its three entries, its bar on the first.
  EXPECT_EQ(DeepestMenuShown().count, 3);
  EXPECT_EQ(DeepestMenuShown().x, 25);
  EXPECT_EQ(DeepestMenuShown().y, 14);
  EXPECT_EQ(Attr(25, 14), 0x40);
  // Each parent stays underneath as it was when its submenu opened, bar included.
  EXPECT_EQ(Attr(9, 7), 0x40);
  EXPECT_EQ(Attr(13, 8), 0x40);
}

TEST_F(MainMenuTest, EscFromDepthFourEndsThroughTheFarewellScreen) {
  RunUntilKeysRunOut(IntoSila() + "{Esc}");
  ExpectFarewellShown();

  SetUp();
  Type(IntoSila() + "{Esc}x");
  MainMenu();
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(CellAttr(40, 12), 0x0F);
  EXPECT_EQ(ScreenText(), std::string(25, '\n'));
  EXPECT_TRUE(CursorVisible());
}

TEST_F(MainMenuTest, KonecAndEscInTheMainMenuShowTheFarewell) {
  for (const std::string& keys : std::vector<std::string>{"{Up}\n", "{Esc}", KeysTo({"KONEC!"}) + "\n"}) {
    SCOPED_TRACE(keys);
    RunUntilKeysRunOut(keys);
    ExpectFarewellShown();
  }
}

TEST_F(MainMenuTest, TabFromDepthFourReturnsToTheMainMenu) {
  const ScreenImage main_menu = ScreenAfter("");
  RunUntilKeysRunOut(IntoSila() + "{Tab}");
  EXPECT_TRUE(ScreenMemory() == main_menu) << ScreenText();
  EXPECT_EQ(DeepestMenuShown().selected, 1);
  EXPECT_EQ(DeepestMenuShown().count, 4);
}

TEST_F(MainMenuTest, KeysWithoutAMeaningChangeNothing) {
  const ScreenImage main_menu = ScreenAfter("");
  EXPECT_TRUE(ScreenAfter("{Tab}{Left}{Right}{PgUp}{PgDn}a7{F1}") == main_menu);
  EXPECT_EQ(DeepestMenuShown().selected, 1);
  // In a submenu too: MATEMATIKA › ARITMETIKA with its second entry selected.
  const std::string to_zlomky = KeysTo({"MATEMATIKA", "ARITMETIKA", "ZLOMKY"});
  const ScreenImage aritmetika = ScreenAfter(to_zlomky);
  EXPECT_TRUE(ScreenAfter(to_zlomky + "{Left}{Right}{PgUp}{PgDn}q") == aritmetika);
  EXPECT_EQ(DeepestMenuShown().selected, 2);
}

TEST_F(MainMenuTest, ZpetGoesBackExactlyOneLevel) {
  // MATEMATIKA › ARITMETIKA, as it is on opening: first entry selected.
  const ScreenImage aritmetika = ScreenAfter(KeysTo({"MATEMATIKA", "ARITMETIKA"}) + "\n");
  // Into ZLOMKY and out with its last entry, ZPĚT.
  const std::string to_zlomky = KeysTo({"MATEMATIKA", "ARITMETIKA", "ZLOMKY"});
  RunUntilKeysRunOut(to_zlomky + "\n{Up}\n");
  EXPECT_TRUE(ScreenMemory() == aritmetika) << ScreenText();
  EXPECT_EQ(DeepestMenuShown().count, 7);
  EXPECT_EQ(DeepestMenuShown().selected, 1);
  // Two more ZPĚT reach the main menu, which ZPĚT never leaves.
  const ScreenImage main_menu = ScreenAfter("");
  EXPECT_TRUE(ScreenAfter(to_zlomky + "\n{Up}\n{Up}\n{Up}\n") == main_menu);
}

TEST_F(MainMenuTest, EveryMenuOfTheTreeOpensAndLeavesWithZpet) {
  // Walks the whole tree: each submenu is opened, left with ZPĚT, and the parent is back
  // as it was when it opened. Counts the menus on the way.
  int menus = 0;
  std::function<void(const Menu&, std::string)> walk = [&](const Menu& menu, std::string path) {
    ++menus;
    const ScreenImage shown = ScreenAfter(path);
    ASSERT_EQ(DeepestMenuShown().count, static_cast<int>(menu.entries.size())) << path;
    for (std::size_t k = 0; k < menu.entries.size(); ++k) {
      const MenuAction& action = menu.entries[k].action;
      if (action.submenu == nullptr) continue;
      const std::string to_entry = path + [&] {
        std::string moves;
        for (std::size_t m = 0; m < k; ++m) moves += "{Down}";
        return moves;
      }();
      walk(*action.submenu, to_entry + "\n");
      EXPECT_TRUE(ScreenAfter(to_entry + "\n{Up}\n") == shown) << to_entry;
    }
  };
  walk(MainMenuTree(), "");
  EXPECT_EQ(menus, 27);
}

TEST_F(MainMenuTest, FarewellIsLeftOutWithoutItsText) {
  TempDirectory empty;
  Type("{Esc}");
  MainMenu();
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(ScreenText(), std::string(25, '\n'));
}

TEST_F(MainMenuTest, MissingTextFileShowsTheFaultAndTheMenuGoesOn) {
  TempDirectory empty;
  // HELP › EULA, the box is closed with a letter: the HELP menu is still there.
  const std::string to_eula = KeysTo({"HELP", "EULA"});
  const ScreenImage help = ScreenAfter(to_eula);
  RunUntilKeysRunOut(to_eula + "\n");
  EXPECT_NE(Row(20).find(" Soubor EULA nenalezen"), std::string::npos) << ScreenText();
  EXPECT_TRUE(ScreenAfter(to_eula + "\nx") == help);
  EXPECT_EQ(DeepestMenuShown().selected, 2);
}

}  // namespace
}  // namespace veldor
