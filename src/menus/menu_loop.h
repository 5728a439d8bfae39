// The one loop that runs every menu of the tree: shows the menu cascaded over its parent,
// moves the bar, carries out the entries' actions, and leaves on ZPĚT, Tab or Esc as the
// key in LastKey says, so that Tab climbs to the main menu and Esc closes every menu.
#pragma once

#include "menus/menu_tree.h"

namespace veldor {

// Fills the shared list with the menu's entries and shows it at its depth's place
// (column 9 + 4·depth, row 6 + 2·depth), first entry selected.
void ShowMenu(const Menu& menu, int depth);

// Runs the menu at the given depth until it is left. At depth 0 (the main menu) Tab does
// nothing and the menu stays on the screen when it is left; below it the menu hides itself.
void RunMenu(const Menu& menu, int depth);

}  // namespace veldor
