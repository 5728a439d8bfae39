#include "menus/menu_loop.h"

#include "dialog/run_target.h"
#include "screen/menu_list.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr int kFrameBackground = 2;  // green
constexpr int kFrameColour = 14;     // yellow

const MenuEntry& SelectedEntry(const Menu& menu) {
  return menu.entries[static_cast<std::size_t>(MenuList().selected) - 1];
}

// The menu keeps itself on the screen underneath while the submenu runs, and comes back
// rebuilt (first entry selected) when the submenu has hidden itself. The screen with the
// menu on it is kept here, one per open menu, for as long as its submenu runs. Returns the
// key that left the submenu.
KeyCode OpenSubmenu(const Menu& menu, int depth, const Menu& submenu) {
  const ScreenImage saved = SaveScreen();
  MenuHide();
  RestoreScreen(saved);
  const KeyCode key = RunMenu(submenu, depth + 1);
  RestoreScreen(saved);
  ShowMenu(menu, depth);
  return key;
}

// Esc leaves every menu, Tab every menu but the main menu, whether the menu read the key
// itself or a submenu or a target gave it back. Any other key that comes back leaves the
// menu where it is: Enter on ZPĚT leaves only the menu it is in.
bool LeavesAfter(KeyCode key, int depth) { return key == kKeyEsc || (key == kKeyTab && depth > 0); }

}  // namespace

void ShowMenu(const Menu& menu, int depth) {
  SetTextBackground(kFrameBackground);
  SetTextColor(kFrameColour);
  for (const MenuEntry& entry : menu.entries) MenuAdd(entry.colour, entry.label);
  MenuShow(9 + 4 * depth, 6 + 2 * depth);
  CursorOff();
}

KeyCode RunMenu(const Menu& menu, int depth) {
  ShowMenu(menu, depth);
  KeyCode key = 0;
  for (;;) {
    CursorOff();
    key = ReadKeyCode();
    if (key == kKeyUp) {
      MenuMove(0);
    } else if (key == kKeyDown) {
      MenuMove(1);
    } else if (key == kKeyEnter) {
      const MenuAction& action = SelectedEntry(menu).action;
      if (action.leaves) break;
      if (action.submenu != nullptr) {
        key = OpenSubmenu(menu, depth, *action.submenu);
      } else if (action.target) {
        key = RunTarget(action.target);
      }
    }
    if (LeavesAfter(key, depth)) break;
  }
  // The main menu stays under the farewell screen; only the list is given up.
  if (depth == 0) {
    MenuClear();
  } else {
    MenuHide();
  }
  return key;
}

}  // namespace veldor
