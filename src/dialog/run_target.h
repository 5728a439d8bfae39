// How a menu calls what its entry starts (a calculator, a text viewer, the about box).
// A fault inside it does not end the program: its message box is shown over the screen as
// it stands, then every window the target opened is closed, so the screen is again what it
// was before the target. The key that closed the box stays in LastKey, for the menus.
#pragma once

#include <functional>

namespace veldor {

void RunTarget(const std::function<void()>& target);

}  // namespace veldor
