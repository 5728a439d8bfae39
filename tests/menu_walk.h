// Walks from the main menu: the program's main loop run on typed keys until the script
// runs out, so the screen shows what the pupil sees while the program waits for a key.
#pragma once

#include <cstdint>
#include <string_view>

#include "harness.h"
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
};

}  // namespace veldor
