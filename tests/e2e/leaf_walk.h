// Walking the menu tree in a real terminal: down to a leaf, through its dialog and back, and
// the whole picture (characters and colours) to compare what was there before with after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pty_terminal.h"

namespace veldor::e2e {

struct Leaf {
  std::vector<int> menus;        // from the main menu: Down presses in each menu before its Enter
  int entry;                     // Down presses in the last menu, to the leaf
  std::string keys;              // typed in the dialog; "\n" is Enter
  std::string result;            // a text the result row shows
  std::string_view close = "x";  // the key that closes the dialog
};

// Every cell's character and colours, of the program's 80 × 25 at the top left.
std::string Picture(const PtyTerminal& terminal);

// Waits until the picture is the one given (false after the limit).
bool WaitForPicture(PtyTerminal& terminal, const std::string& picture);

// From the main menu, with MATEMATIKA selected, down to the leaf's entry, selected.
void GoToEntry(PtyTerminal& terminal, const Leaf& leaf);

// Types a dialog's keys, "\n" as the terminal's Enter.
void TypeKeys(PtyTerminal& terminal, std::string_view keys);

// Goes to the leaf, opens it, answers, expects the result, closes it and expects the menus
// as before, then Tab back to the main menu.
void WalkLeaf(PtyTerminal& terminal, const Leaf& leaf);

}  // namespace veldor::e2e
