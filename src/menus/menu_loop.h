// The one loop that runs every menu of the tree: shows the menu cascaded over its parent,
// moves the bar, carries out the entries' actions, and leaves on ZPĚT, Tab or Esc. It
// gives back the key it was left with, and the menu above decides with it, so that Tab
// climbs to the main menu and Esc closes every menu.
#pragma once

#include "menus/menu_tree.h"
#include "screen/keys.h"

namespace veldor {

// Shows the menu in a list of its own at its depth's place (column 9 + 4·depth, row
// 6 + 2·depth), first entry selected, and runs it until it is left. Returns the key that
// left it: Esc, Tab (not at depth 0, the main menu, where Tab does nothing), or Enter on a
// leaving entry (ZPĚT, KONEC!). The main menu stays on the screen when it is left; below
// it the menu hides itself, giving back the screen it was drawn over.
KeyCode RunMenu(const Menu& menu, int depth);

}  // namespace veldor
