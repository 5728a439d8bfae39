#include "screen/menu_list.h"

#include "screen/window_stack.h"

namespace veldor {

MenuListState& MenuList() {
  static MenuListState list;
  return list;
}

void MenuClear() {
  MenuListState& m = MenuList();
  m.selected = 1;
  m.selected_text = 0;
  m.selected_background = 4;
  m.normal_background = 2;
  m.count = 0;
}

void MenuReset() {
  MenuClear();
  for (MenuItem& item : MenuList().items) item = MenuItem{};
}

void MenuAdd(int colour, std::string_view label) {
  MenuListState& m = MenuList();
  if (m.count >= static_cast<std::int16_t>(m.items.size())) return;  // no room: ignored
  MenuItem& item = m.items[static_cast<std::size_t>(m.count)];
  ++m.count;
  item.label = std::string(label.substr(0, 255));
  item.colour = static_cast<std::int16_t>(colour);
}

void MenuShow(int x, int y) {
  MenuListState& m = MenuList();
  m.selected = 1;
  m.frame_colours = TextAttr();
  m.x = static_cast<std::int16_t>(x);
  m.y = static_cast<std::int16_t>(y);
  std::size_t width = 0;
  for (int k = 0; k < m.count; ++k) width = std::max(width, m.items[k].label.size());
  m.width = static_cast<std::int16_t>(width);
  m.background = SaveScreen();
  DrawFrame(x, y, x + m.width - 1, y + m.count - 1);
  for (int k = 0; k < m.count; ++k) m.items[k].label.resize(width, ' ');
  MenuDraw();
}

void MenuDraw() {
  MenuListState& m = MenuList();
  for (int k = 1; k <= m.count; ++k) {
    GotoXY(m.x, m.y + k - 1);
    if (k == m.selected) {
      SetTextColor(m.selected_text);
      SetTextBackground(m.selected_background);
    } else {
      SetTextColor(m.items[k - 1].colour);
      SetTextBackground(m.normal_background);
    }
    Write(m.items[k - 1].label);
  }
  SetTextAttr(m.frame_colours);
  DrawFrame(m.x, m.y, m.x + m.width - 1, m.y + m.count - 1);
}

void MenuMove(int direction) {
  MenuListState& m = MenuList();
  if (direction == 0) {
    m.selected = m.selected == 1 ? static_cast<std::uint8_t>(m.count) : m.selected - 1;
  } else if (direction == 1) {
    m.selected = m.selected == m.count ? 1 : m.selected + 1;
  }
  MenuDraw();
}

void MenuHide() {
  MenuClear();
  RestoreScreen(MenuList().background);
}

}  // namespace veldor
