/*
 * Drives the program through one menu leaf at a time and checks that its dialog leaves no trace on
 * the screen. A walk selects the leaf, keeps a picture of the menus, answers the dialog and
 * compares the screen after closing with that picture. Each walk has to start at the main menu
 * with its first entry selected, since entries are reached by counted Down presses.
 */
#include "leaf_walk.h"

#include <gtest/gtest.h>

namespace veldor::e2e {

std::string Picture(const PtyTerminal& terminal) {
  std::string picture;
  for (int row = 1; row <= 25; ++row) picture += terminal.RowPart(row, 1, 80) + "\n";
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const CellColours colours = terminal.Colours(column, row);
      picture += static_cast<char>(colours.foreground);
      picture += static_cast<char>(colours.background);
    }
  }
  return picture;
}

bool WaitForPicture(PtyTerminal& terminal, const std::string& picture) {
  terminal.WaitFor([&] { return Picture(terminal) == picture; });
  // A match may be a passing state, so the picture is compared again once the program waits for a
  // key.
  terminal.Settle();
  return Picture(terminal) == picture;
}

MenuPath PathOf(const Leaf& leaf) {
  MenuPath path = leaf.menu;
  path.push_back(leaf.entry);
  return path;
}

void GoToEntry(PtyTerminal& terminal, const MenuPath& path) {
  const std::vector<int> downs = DownsTo(path);
  for (std::size_t k = 0; k < downs.size(); ++k) {
    // Enter opens the entry selected one level up; none follows the last entry, which stays
    // selected but unopened.
    if (k > 0) terminal.Send("\r");
    for (int i = 0; i < downs[k]; ++i) terminal.Press(VTERM_KEY_DOWN);
  }
  terminal.Settle();
}

void TypeKeys(PtyTerminal& terminal, std::string_view keys) {
  std::string bytes(keys);
  for (char& c : bytes) {
    if (c == '\n') c = '\r';
  }
  terminal.Send(bytes);
}

void WalkLeaf(PtyTerminal& terminal, const Leaf& leaf) {
  GoToEntry(terminal, PathOf(leaf));
  const std::string menus = Picture(terminal);
  terminal.Send("\r");
  TypeKeys(terminal, leaf.keys);
  ASSERT_TRUE(terminal.WaitForText(leaf.result));
  TypeKeys(terminal, leaf.close);
  EXPECT_TRUE(WaitForPicture(terminal, menus)) << "the menus did not come back as they were:\n"
                                               << terminal.ScreenText();
  EXPECT_FALSE(terminal.CursorVisible());
  terminal.Send("\t");
  terminal.Settle();
}

}  // namespace veldor::e2e
