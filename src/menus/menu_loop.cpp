#include "menus/menu_loop.h"

#include "dialog/run_target.h"
#include "screen/keys.h"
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
// menu on it is kept here, one per open menu, for as long as its submenu runs.
void OpenSubmenu(const Menu& menu, int depth, const Menu& submenu) {
  const ScreenImage saved = SaveScreen();
  MenuHide();
  RestoreScreen(saved);
  RunMenu(submenu, depth + 1);
  RestoreScreen(saved);
  ShowMenu(menu, depth);
}

void CarryOut(const Menu& menu, int depth) {
  const MenuAction& action = SelectedEntry(menu).action;
  if (action.submenu != nullptr) {
    OpenSubmenu(menu, depth, *action.submenu);
  } else if (action.target) {
    RunTarget(action.target);
  }
}

// Looks at LastKey after the key has been handled: after a submenu it is the key that
// closed the submenu, after a target the key that closed its last message box.
bool MenuLeft(const Menu& menu, int depth) {
  switch (LastKey()) {
    case kKeyEsc:
      return true;
    case kKeyTab:
      return depth > 0;
    case kKeyEnter:
      return SelectedEntry(menu).action.leaves;
    default:
      return false;
  }
}

}  // namespace

void ShowMenu(const Menu& menu, int depth) {
  SetTextBackground(kFrameBackground);
  SetTextColor(kFrameColour);
  for (const MenuEntry& entry : menu.entries) MenuAdd(entry.colour, entry.label);
  MenuShow(9 + 4 * depth, 6 + 2 * depth);
  CursorOff();
}

void RunMenu(const Menu& menu, int depth) {
  ShowMenu(menu, depth);
  do {
    CursorOff();
    LastKey() = ReadKeyCode();
    if (LastKey() == kKeyUp) {
      MenuMove(0);
    } else if (LastKey() == kKeyDown) {
      MenuMove(1);
    } else if (LastKey() == kKeyEnter) {
      CarryOut(menu, depth);
    }
  } while (!MenuLeft(menu, depth));
  // The main menu stays under the farewell screen; only the list is given up.
  if (depth == 0) {
    MenuClear();
  } else {
    MenuHide();
  }
}

}  // namespace veldor
