#include "menus/menu_loop.h"

#include <string>

#include "dialog/fault.h"
#include "harness.h"
#include "menu_walk.h"
#include "platform/cp_text.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

// A small tree with test-only targets: a main menu whose first entry opens a menu of
// stand-in calculators: one that draws in its own window, one that shows a message box,
// one that throws a fault, and an entry not wired yet.
class MenuLoopTest : public ScreenTest {
 protected:
  void CalculatorWithWindow() {
    ++calls_;
    before_calculator_ = ScreenMemory();
    SetTextColor(kWhite);
    SetTextBackground(kRed);
    OpenWindow(5, 11, 75, 15);
    Write(" Výsledek : 42"_cp);
    CloseWindow();
    CursorOff();
  }

  Menu calculators_{{
      {" OKNO "_cp, 15, Target([this] { CalculatorWithWindow(); })},
      {" ZPRÁVA "_cp, 15, Target([] { return MessageBox(" Chyba v zadání"_cp); })},
      {" CHYBA "_cp, 15, Target([] { ThrowFault(kFaultDivisionByZero); })},
      {" NIC "_cp, 15, Target(nullptr)},
      {" ZPĚT "_cp, 4, Leave()},
  }};
  Menu main_{{
      {" POČTY "_cp, 15, Submenu(calculators_)},
      {" KONEC "_cp, 4, Leave()},
  }};

  int calls_ = 0;
  ScreenImage before_calculator_{};
};

TEST_F(MenuLoopTest, ACalculatorsReturnKeepsTheSelection) {
  Type("\n{Down}{Down}{Up}{Up}\n");
  EXPECT_THROW(RunMenu(main_, 0), KeyScriptExhausted);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(DeepestMenuShown().selected, 1);
  EXPECT_TRUE(ScreenMemory() == before_calculator_);

  ScreenTest::SetUp();
  Type("\n{Down}{Down}{Down}\n");
  EXPECT_THROW(RunMenu(main_, 0), KeyScriptExhausted);
  EXPECT_EQ(DeepestMenuShown().selected, 4);  // an empty target: nothing happens
  EXPECT_EQ(DeepestMenuShown().count, 5);
}

TEST_F(MenuLoopTest, TheKeyThatClosesAMessageBoxActsOnTheMenus) {
  struct Case {
    std::string closing_key;
    bool ends;               // every menu left
    bool back_in_main_menu;  // else the calculators' menu waits for the next key
  };
  const Case cases[] = {
      {"{Esc}", true, false},
      {"{Tab}", false, true},
      {"x", false, false},
      {"\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closing_key);
    ScreenTest::SetUp();
    // The same for a calculator's own box and for the box of a fault it throws.
    for (const auto& [moves, entry] : {std::pair{"{Down}", 2}, {"{Down}{Down}", 3}}) {
      Type("\n" + std::string(moves) + "\n" + c.closing_key);
      if (c.ends) {
        RunMenu(main_, 0);
        EXPECT_EQ(KeysLeft(), 0u);
      } else {
        EXPECT_THROW(RunMenu(main_, 0), KeyScriptExhausted);
        EXPECT_EQ(DeepestMenuShown().count, c.back_in_main_menu ? 2 : 5);
        EXPECT_EQ(DeepestMenuShown().selected, c.back_in_main_menu ? 1 : entry);
      }
      EXPECT_EQ(WindowDepth(), 0);
      ScreenTest::SetUp();
    }
  }
}

TEST_F(MenuLoopTest, AMenuGivesBackTheKeyThatLeftIt) {
  struct Case {
    const char* keys;
    int depth;  // the calculators' menu is run at it
    KeyCode left_with;
  };
  const Case cases[] = {
      {"{Esc}", 1, kKeyEsc},
      {"{Tab}", 1, kKeyTab},
      {"{Up}\n", 1, kKeyEnter},            // ZPĚT
      {"{Down}\n{Tab}", 1, kKeyTab},       // the key of a calculator's box
      {"{Down}{Down}\n{Esc}", 1, kKeyEsc},  // the key of a fault's box
      {"{Tab}{Up}\n", 0, kKeyEnter},       // Tab does nothing in the main menu
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ScreenTest::SetUp();
    const ScreenImage before = ScreenMemory();
    Type(c.keys);
    EXPECT_EQ(RunMenu(calculators_, c.depth), c.left_with);
    EXPECT_EQ(KeysLeft(), 0u);
    if (c.depth > 0) {
      EXPECT_TRUE(ScreenMemory() == before);  // the menu has hidden itself
    }
  }
}

TEST_F(MenuLoopTest, SubmenuIsShownOverItsParentAtTheNextDepth) {
  Type("\n");
  EXPECT_THROW(RunMenu(main_, 0), KeyScriptExhausted);
  EXPECT_EQ(DeepestMenuShown().x, 13);
  EXPECT_EQ(DeepestMenuShown().y, 8);
  EXPECT_EQ(RowPart(8, 13, 20), " OKNO   ");
  EXPECT_EQ(RowPart(6, 9, 15), " POČTY ");
}

}  // namespace
}  // namespace veldor
