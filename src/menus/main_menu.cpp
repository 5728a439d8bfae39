#include "menus/main_menu.h"

namespace veldor {

void MainMenu() {}

}  // namespace veldor
