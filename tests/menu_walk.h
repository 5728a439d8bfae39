// Walks from the main menu: the program's main loop run on typed keys until the script
// runs out, so the screen shows what the pupil sees while the program waits for a key.
// The walks to the calculators and back are one walk for every tree, driven by a table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "menu_path.h"
#include "menus/main_menu.h"
#include "platform/console.h"
#include "platform/files.h"

namespace veldor {

// The deepest menu on the screen, read from its cells as the pupil sees it: the place of
// its first label, how many entries it has and which one the bar is on (a menu at depth d
// has its frame's corner at column 8 + 4·d, row 5 + 2·d, in yellow on green). Count 0 when
// no menu is on the screen.
struct ShownMenu {
  int count = 0;
  int selected = 0;
  int x = 0;
  int y = 0;
};

inline ShownMenu DeepestMenuShown() {
  constexpr std::uint8_t kTopLeft = 201, kVertical = 186, kFrameAttr = 0x2E, kBarAttr = 0x40;
  for (int depth = 9; depth >= 0; --depth) {
    const int x = 9 + 4 * depth;
    const int y = 6 + 2 * depth;
    if (CellChar(x - 1, y - 1) != kTopLeft || CellAttr(x - 1, y - 1) != kFrameAttr) continue;
    ShownMenu menu{.x = x, .y = y};
    for (int row = y; row <= kScreenHeight && CellChar(x - 1, row) == kVertical; ++row) {
      ++menu.count;
      if (CellAttr(x, row) == kBarAttr) menu.selected = menu.count;
    }
    return menu;
  }
  return {};
}

class MenuWalkTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetProgramDirectory(VELDOR_BINARY_DIR);
  }

  // From a fresh start, the main loop on the keys until they run out.
  void RunUntilKeysRunOut(std::string_view keys) {
    ScreenTest::SetUp();
    Type(keys);
    EXPECT_THROW(MainMenu(), KeyScriptExhausted);
  }

  ScreenImage ScreenAfter(std::string_view keys) {
    RunUntilKeysRunOut(keys);
    return ScreenMemory();
  }

  // Each walk of the table (a struct with the `path` from the main menu to a calculator's
  // entry and the `dialog` keys it reads before its closing key): Enter on the entry, the
  // dialog typed, the dialog checked by `expect_dialog(walk)` while it waits for its
  // closing key, and after that key the menu cascade is there as it was.
  template <typename Walk, typename ExpectDialog>
  void ExpectEachWalkThereAndBack(const std::vector<Walk>& walks, ExpectDialog expect_dialog) {
    for (const Walk& walk : walks) {
      SCOPED_TRACE(walk.path.back());
      const std::string to_entry = KeysTo(walk.path);
      const ScreenImage menu = ScreenAfter(to_entry);
      ScreenAfter(to_entry + "\n" + walk.dialog);
      expect_dialog(walk);
      EXPECT_TRUE(ScreenAfter(to_entry + "\n" + walk.dialog + "x") == menu) << ScreenText();
    }
  }

  // The dialog's keys lead to a fault: its box stands over the dialog with the message,
  // and after a key the menu cascade is there as it was.
  void ExpectFaultThereAndBack(const MenuPath& path, const std::string& dialog, std::string_view message) {
    const std::string to_entry = KeysTo(path);
    const ScreenImage menu = ScreenAfter(to_entry);
    ScreenAfter(to_entry + "\n" + dialog);
    EXPECT_NE(Row(20).find(message), std::string::npos) << ScreenText();
    EXPECT_TRUE(ScreenAfter(to_entry + "\n" + dialog + "x") == menu) << ScreenText();
  }
};

}  // namespace veldor
