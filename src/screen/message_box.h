// A red two-row box with a short message, removed again on any key; the key is left in
// LastKey, so Esc and Tab act on the menus after the box as they do in a menu.
#pragma once

#include <string_view>

namespace veldor {

// The text is code-page bytes, at most 70 characters.
void MessageBox(std::string_view text);

}  // namespace veldor
