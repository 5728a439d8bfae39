// Walks from the main menu: the program's main loop run on typed keys until the script
// runs out, so the screen shows what the pupil sees while the program waits for a key.
#pragma once

#include <string>

#include "harness.h"
#include "menus/main_menu.h"
#include "platform/console.h"
#include "platform/files.h"

namespace veldor {

class MenuWalkTest : public ScreenTest {
 protected:
  ScreenImage ScreenAfter(const std::string& keys) {
    ScreenTest::SetUp();
    SetProgramDirectory(VELDOR_BINARY_DIR);
    Type(keys);
    EXPECT_THROW(MainMenu(), KeyScriptExhausted);
    return ScreenMemory();
  }
};

}  // namespace veldor
