// The one menu widget of the program: a framed column of labels with a highlighted entry,
// drawn over the screen and removed again with the screen restored. Every menu fills it,
// shows it, moves it and hides it again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace veldor {

struct MenuItem {
  std::string label;  // code-page bytes, at most 255
  std::int16_t colour = 15;
};

struct MenuListState {
  std::array<MenuItem, 20> items{};  // entries 1..count are items[0..count-1]
  std::int16_t count = 0;
  std::int16_t width = 0;
  std::uint8_t selected = 1;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t frame_colours = 0;
  std::int16_t normal_background = 2;
  std::int16_t selected_text = 0;
  std::int16_t selected_background = 4;
  ScreenImage background{};
};

// The shared list; the menus read `selected` from it.
MenuListState& MenuList();

// Empties the list: no entries, first entry selected, the standard colours.
void MenuClear();
// What ScreenInit does for the list.
void MenuReset();
void MenuAdd(int colour, std::string_view label);
// Places the menu with its first label at column x, row y, saves the screen under it and
// draws frame and entries; the first entry is selected. The current attribute becomes the
// frame colours.
void MenuShow(int x, int y);
void MenuDraw();
// 0 up, 1 down, with wrap-around; any other value only redraws.
void MenuMove(int direction);
// Empties the list and restores the screen it was drawn over.
void MenuHide();

}  // namespace veldor
