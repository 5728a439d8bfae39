#include "menus/menu_loop.h"

#include "dialog/run_target.h"
#include "screen/colours.h"
#include "screen/menu_list.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr int kFrameBackground = kGreen;
constexpr int kFrameColour = kYellow;

// The menu's list, filled with its entries and shown at its depth's place.
MenuList ShowMenu(const Menu& menu, int depth) {
  MenuList list;
  SetTextBackground(kFrameBackground);
  SetTextColor(kFrameColour);
  for (const MenuEntry& entry : menu.entries) list.Add(entry.colour, entry.label);
  list.Show(9 + 4 * depth, 6 + 2 * depth);
  CursorOff();
  return list;
}

// Esc leaves every menu, Tab every menu but the main menu, whether the menu read the key
// itself or a submenu or a target gave it back. Any other key that comes back leaves the
// menu where it is: Enter on ZPĚT leaves only the menu it is in.
bool LeavesAfter(KeyCode key, int depth) { return key == kKeyEsc || (key == kKeyTab && depth > 0); }

}  // namespace

KeyCode RunMenu(const Menu& menu, int depth) {
  MenuList list = ShowMenu(menu, depth);
  KeyCode key = 0;
  for (;;) {
    CursorOff();
    key = ReadKeyCode();
    if (key == kKeyUp) {
      list.Move(0);
    } else if (key == kKeyDown) {
      list.Move(1);
    } else if (key == kKeyEnter) {
      const MenuAction& action = menu.entries[static_cast<std::size_t>(list.Selected()) - 1].action;
      if (action.leaves) break;
      if (action.submenu != nullptr) {
        // The submenu is drawn over this menu and gives back the screen it was drawn over;
        // this menu then shows its first entry selected again.
        key = RunMenu(*action.submenu, depth + 1);
        list.SelectFirst();
        CursorOff();
      } else if (action.target) {
        key = RunTarget(action.target);
      }
    }
    if (LeavesAfter(key, depth)) break;
  }
  // The main menu stays under the farewell screen.
  if (depth > 0) list.Hide();
  return key;
}

}  // namespace veldor
