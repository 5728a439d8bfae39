// The menu tree and a text viewer in a real terminal: down to a menu of the fourth depth and
// back to the main menu with Tab, a document paged forward and back, and the way out with
// Esc through the farewell screen.
#include <gtest/gtest.h>

#include "leaf_walk.h"
#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

TEST(MenusE2E, WalksTheTreePagesAViewerAndLeavesThroughTheFarewell) {
  PtyTerminal terminal(VELDOR_BINARY_DIR);
  ASSERT_TRUE(terminal.WaitForText(std::string(kSplashTitle), 1));
  ASSERT_TRUE(terminal.WaitForText(" MATEMATIKA ", 6));

  // FYZIKA › VÝPOČTY VZORCŮ › MECHANIKA › SÍLA: four menus cascaded over the main menu.
  GoToEntry(terminal, {"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "SÍLA"});
  terminal.Press(VTERM_KEY_ENTER);
  ASSERT_TRUE(terminal.WaitForText(" PÁKA", 14));
  EXPECT_EQ(terminal.RowPart(14, 25, 29), " PÁKA");
  EXPECT_EQ(terminal.RowPart(8, 13, 28), " VÝPOČTY VZORCŮ ");

  // Tab closes them all: the main menu alone, its first entry selected.
  terminal.Send("\t");
  ASSERT_TRUE(terminal.WaitForText("   FYZIKA   ", 7));
  EXPECT_TRUE(terminal.WaitFor([&] { return !terminal.Shows("PÁKA"); })) << terminal.ScreenText();
  EXPECT_FALSE(terminal.Shows("VÝPOČTY VZORCŮ")) << terminal.ScreenText();
  EXPECT_EQ(terminal.Colours(10, 6).background, 1);  // the red bar on MATEMATIKA
  EXPECT_NE(terminal.Colours(10, 7).background, 1);

  // FYZIKA › OSTATNÍ › TABULKA VELIČIN, paged to the last page and one back.
  GoToEntry(terminal, {"FYZIKA", "OSTATNÍ", "TABULKA VELIČIN"});
  terminal.Press(VTERM_KEY_ENTER);
  ASSERT_TRUE(terminal.WaitForText("POHYB - PgUp, PgDown", 2));
  ASSERT_TRUE(terminal.WaitForText("ZÁKLADNÍ VELIČINY", 5));
  for (int k = 0; k < 5; ++k) terminal.Press(VTERM_KEY_PAGEDOWN);
  ASSERT_TRUE(terminal.WaitForText("PŘEDPONY JEDNOTEK", 5));
  terminal.Press(VTERM_KEY_PAGEUP);
  ASSERT_TRUE(terminal.WaitForText("ELEKTŘINA A MAGNETISMUS", 5));

  // Enter leaves the viewer: the OSTATNÍ menu is there again with its entry selected.
  terminal.Press(VTERM_KEY_ENTER);
  ASSERT_TRUE(terminal.WaitForText(" TABULKA VELIČIN ", 10));
  EXPECT_FALSE(terminal.Shows("POHYB - PgUp"));

  // Esc from the depth-2 menu: every menu closes and the farewell ends the program.
  EndThroughFarewell(terminal);
}

}  // namespace
}  // namespace veldor::e2e
