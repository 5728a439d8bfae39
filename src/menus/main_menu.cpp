#include "menus/main_menu.h"

#include "menus/menu_loop.h"
#include "menus/menu_tree.h"
#include "platform/console.h"
#include "screen/window_stack.h"

namespace veldor {

void MainMenu() {
  SetTextColor(15);
  SetTextBackground(0);
  ClearWindow();
  CursorOff();
  RunMenu(MainMenuTree(), 0);
  SetTextBackground(0);
  SetTextColor(15);
  CursorOn();
  ClearWindow();
}

}  // namespace veldor
