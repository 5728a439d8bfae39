// A red two-row box with a short message, removed again on any key. It gives back that key,
// so that Esc and Tab act on the menus after the box as they do in a menu.
#pragma once

#include <string_view>

#include "screen/keys.h"

namespace veldor {

// The text is code-page bytes, at most 70 characters. Returns the key that closed the box.
KeyCode MessageBox(std::string_view text);

}  // namespace veldor
