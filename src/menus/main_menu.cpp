/*
 * Runs the menu tree between the opening and closing screens, then resets the console.
 */
#include "menus/main_menu.h"

#include "menus/menu_loop.h"
#include "menus/menu_tree.h"
#include "menus/program_screens.h"
#include "platform/console.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {

void MainMenu() {
  SetTextColor(kWhite);
  SetTextBackground(kBlack);
  ClearWindow();
  SplashScreen();
  CursorOff();
  RunMenu(MainMenuTree(), 0);
  FarewellScreen();
  SetTextBackground(kBlack);
  SetTextColor(kWhite);
  CursorOn();
  // Wipes the main menu too, which RunMenu leaves standing at depth 0.
  ClearWindow();
}

}  // namespace veldor
