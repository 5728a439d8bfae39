// The one menu widget of the program: a framed column of labels with a highlighted entry,
// drawn over the screen and removed again with the screen restored. Each menu owns one:
// it fills it, shows it, moves it and hides it again, and a submenu's list is drawn over
// its parent's and gives back the screen it was drawn over. Showing, moving and hiding are
// noted for the host (platform/screen_notes.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "screen/colours.h"

namespace veldor {

struct MenuItem {
  std::string label;  // code-page bytes, at most 255
  std::int16_t colour = kWhite;
};

class MenuList {
 public:
  static constexpr int kMaxEntries = 20;

  // Appends an entry; past kMaxEntries an entry is ignored.
  void Add(int colour, std::string_view label);
  // Places the menu with its first label at column x, row y, saves the screen under it and
  // draws frame and entries; the first entry is selected. The current attribute becomes the
  // frame colours.
  void Show(int x, int y);
  void Draw();
  // 0 up, 1 down, with wrap-around; any other value only redraws.
  void Move(int direction);
  // The first entry selected and the menu drawn again where it is, as a menu comes back
  // after its submenu.
  void SelectFirst();
  // Empties the list and restores the screen it was drawn over.
  void Hide();

  int Count() const { return static_cast<int>(items_.size()); }
  int Selected() const { return selected_; }  // 1..Count()
  // The label of entry 1..Count(), padded to the width once shown.
  const std::string& Label(int entry) const { return items_[static_cast<std::size_t>(entry) - 1].label; }

 private:
  // The entries and the selected one, noted for the host.
  void NoteEntries() const;

  std::vector<MenuItem> items_;
  int width_ = 0;
  int selected_ = 1;
  int x_ = 0;
  int y_ = 0;
  std::uint8_t frame_colours_ = 0;
  ScreenImage background_{};
};

}  // namespace veldor
