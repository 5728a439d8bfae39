// Menu paths by the labels the pupil reads: from the main menu through the entries named,
// each found in the menu table by its label (without the blanks around it), so that a new
// entry in a menu shifts no other test's path.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "menus/menu_tree.h"
#include "platform/code_page.h"
#include "text_trim.h"

namespace veldor {

// Entry labels in UTF-8, from an entry of the main menu down; each but the last opens the
// menu the next one is in.
using MenuPath = std::vector<std::string>;

// A path that goes on from the entries given first: Under({"FYZIKA", "VÝPOČTY VZORCŮ"},
// {"OHMŮV ZÁKON"}).
inline MenuPath Under(MenuPath start, std::initializer_list<std::string> rest) {
  start.insert(start.end(), rest);
  return start;
}

// For each label of the path, the Down presses that move the bar from the first entry of
// its menu to it. A label its menu does not hold is an error of the test.
inline std::vector<int> DownsTo(const MenuPath& labels) {
  std::vector<int> downs;
  const Menu* menu = &MainMenuTree();
  for (const std::string& label : labels) {
    if (menu == nullptr) throw std::invalid_argument("\"" + label + "\" follows an entry that opens no menu");
    const std::string wanted = Utf8ToCodePage(label);
    const auto found = std::find_if(menu->entries.begin(), menu->entries.end(), [&](const MenuEntry& entry) {
      return Trim(std::string(entry.label)) == wanted;
    });
    if (found == menu->entries.end()) throw std::invalid_argument("no entry \"" + label + "\" in its menu");
    downs.push_back(static_cast<int>(found - menu->entries.begin()));
    menu = found->action.submenu;
  }
  return downs;
}

// The scripted keys (notation in platform/key_script.h) that go from the main menu, its
// first entry selected, down the path: each menu opened with Enter, the last entry selected.
inline std::string KeysTo(const MenuPath& labels) {
  std::string keys;
  const std::vector<int> downs = DownsTo(labels);
  for (std::size_t k = 0; k < downs.size(); ++k) {
    if (k > 0) keys += "\n";
    for (int d = 0; d < downs[k]; ++d) keys += "{Down}";
  }
  return keys;
}

}  // namespace veldor
