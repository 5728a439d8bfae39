/*
 * Draws a menu as text cells and moves its highlight by redrawing the whole list. Add fills the
 * list before Show, which fixes the position, width and saved screen that Draw, Move and Hide then
 * rely on.
 */
#include "screen/menu_list.h"

#include <algorithm>

#include "platform/screen_notes.h"

#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr int kNormalBackground = kGreen;
constexpr int kSelectedText = kBlack;
constexpr int kSelectedBackground = kRed;

}  // namespace

void MenuList::NoteEntries() const {
  std::vector<std::string> labels;
  for (const MenuItem& item : items_) labels.push_back(item.label);
  NoteMenu(labels, selected_);
}

void MenuList::Add(int colour, std::string_view label) {
  if (Count() >= kMaxEntries) return;  // no room: ignored
  items_.push_back({std::string(label.substr(0, 255)), static_cast<std::int16_t>(colour)});
}

void MenuList::Show(int x, int y) {
  selected_ = 1;
  // Taken before Draw changes the attribute for the entries.
  frame_colours_ = TextAttr();
  x_ = x;
  y_ = y;
  std::size_t width = 0;
  for (const MenuItem& item : items_) width = std::max(width, item.label.size());
  width_ = static_cast<int>(width);
  // Saved before the first frame cell is written, so that Hide brings back what lay beneath.
  background_ = SaveScreen();
  DrawFrame(x, y, x + width_ - 1, y + Count() - 1);
  // Equal lengths make the bar as wide on every row and let each redraw cover the last one fully.
  for (MenuItem& item : items_) item.label.resize(width, ' ');
  Draw();
  NoteOpen(WindowKind::kMenu, x - 1, y - 1, x + width_, y + Count());
  NoteEntries();
}

void MenuList::Draw() {
  for (int k = 1; k <= Count(); ++k) {
    GotoXY(x_, y_ + k - 1);
    if (k == selected_) {
      SetTextColor(kSelectedText);
      SetTextBackground(kSelectedBackground);
    } else {
      SetTextColor(items_[static_cast<std::size_t>(k) - 1].colour);
      SetTextBackground(kNormalBackground);
    }
    Write(Label(k));
  }
  // The entries leave their own colours set, so the frame's are put back before it is redrawn.
  SetTextAttr(frame_colours_);
  DrawFrame(x_, y_, x_ + width_ - 1, y_ + Count() - 1);
}

void MenuList::Move(int direction) {
  // With four entries, up from 1 gives 4 and down from 4 gives 1.
  if (direction == 0) {
    selected_ = selected_ == 1 ? Count() : selected_ - 1;
  } else if (direction == 1) {
    selected_ = selected_ == Count() ? 1 : selected_ + 1;
  }
  Draw();
  NoteEntries();
}

void MenuList::SelectFirst() {
  selected_ = 1;
  Draw();
  NoteEntries();
}

void MenuList::Hide() {
  items_.clear();
  selected_ = 1;
  RestoreScreen(background_);
  NoteClose();
}

}  // namespace veldor
