/*
 * Runs the whole program on screen, from splash through the menus to the farewell, and leaves a
 * cleared screen behind.
 */
#include "menus/main_menu.h"

#include "menus/menu_loop.h"
#include "menus/menu_tree.h"
#include "menus/program_screens.h"
#include "platform/console.h"
#include "screen/window_stack.h"

namespace veldor {

void MainMenu() {
  SetTextColor(15);
  SetTextBackground(0);
  ClearWindow();
  SplashScreen();
  CursorOff();
  RunMenu(MainMenuTree(), 0);
  FarewellScreen();
  // The main menu is still on the screen here, since RunMenu does not hide it at depth 0. The
  // colours are set again before clearing because the menus and the farewell change them, and the
  // cleared screen should be white on black.
  SetTextBackground(0);
  SetTextColor(15);
  CursorOn();
  ClearWindow();
}

}  // namespace veldor
