// Walks from the main menu: the program's main loop run on typed keys until the script
// runs out, so the screen shows what the pupil sees while the program waits for a key.
#pragma once

#include <string_view>

#include "harness.h"
#include "menus/main_menu.h"
#include "platform/console.h"
#include "platform/files.h"

namespace veldor {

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
