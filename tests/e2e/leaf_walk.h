// Walking the menu tree in a real terminal: down to a leaf, through its dialog and back, and
// the whole picture (characters and colours) to compare what was there before with after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu_path.h"
#include "pty_terminal.h"

namespace veldor::e2e {

struct Leaf {
  MenuPath menu;                 // from the main menu to the menu the leaf is in
  std::string entry;             // the leaf's label
  std::string keys;              // typed in the dialog; "\n" is Enter
  std::string result;            // a text the result row shows
  std::string_view close = "x";  // the key that closes the dialog
};

// Every cell's character and colours, of the program's 80 × 25 at the top left.
std::string Picture(const PtyTerminal& terminal);

// Waits until the picture is the one given (false after the limit).
bool WaitForPicture(PtyTerminal& terminal, const std::string& picture);

// From the main menu down to the leaf's entry.
MenuPath PathOf(const Leaf& leaf);

// From the main menu, with MATEMATIKA selected, down the path to its last entry, selected.
void GoToEntry(PtyTerminal& terminal, const MenuPath& path);

// Types a dialog's keys, "\n" as the terminal's Enter.
void TypeKeys(PtyTerminal& terminal, std::string_view keys);

// Goes to the leaf, opens it, answers, expects the result, closes it and expects the menus
// as before, then Tab back to the main menu.
void WalkLeaf(PtyTerminal& terminal, const Leaf& leaf);

}  // namespace veldor::e2e
