// The program's menus as data: every menu with its entries (label, colour) and what Enter on
// each entry does. One generic loop (menus/menu_loop.h) runs every menu from this table.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "dialog/run_target.h"
#include "screen/colours.h"

namespace veldor {

struct Menu;

// What Enter on an entry does: open a submenu, call a target routine (a calculator, a
// text viewer, the about box) or leave the menu (ZPĚT, KONEC!). A target gives back the key
// the menu goes on with (dialog/run_target.h); a target that is empty does nothing.
struct MenuAction {
  const Menu* submenu = nullptr;
  TargetRoutine target;
  bool leaves = false;
};

struct MenuEntry {
  std::string_view label;  // code-page bytes, blanks included
  int colour;  // kWhite, or kRed for ZPĚT, KONEC! and the like
  MenuAction action;
};

struct Menu {
  std::vector<MenuEntry> entries;
};

inline MenuAction Submenu(const Menu& menu) { return {&menu, {}, false}; }
// A routine that returns nothing (it ends with no message box) or its closing key; nullptr
// for an entry that does nothing yet.
template <typename Routine>
MenuAction Target(Routine routine) {
  return {nullptr, AsTarget(std::move(routine)), false};
}
inline MenuAction Leave() { return {nullptr, {}, true}; }

// The root of the tree: MATEMATIKA, FYZIKA, HELP, KONEC!.
const Menu& MainMenuTree();

}  // namespace veldor
