// The screen layer's state, in one place: the window stack and the sound switch. Only the
// layer's own sources reach into it; the layers above see its operations.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/console.h"

namespace veldor {

struct WindowRecord {
  ScreenImage image;  // the screen just before the window was opened
  std::uint8_t x1, y1, x2, y2;
};

struct ScreenState {
  std::vector<WindowRecord> windows;  // the open windows, oldest first
  bool sound = false;                 // whether tones sound
};

extern ScreenState screen_state;

}  // namespace veldor
