// The platform layer's state, in one place: the console (screen memory, text window,
// cursor, attribute), the previous line of line input, the speaker, and where the program
// lies. Only the layer's own sources reach into it; the layers above see its operations.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/console.h"

namespace veldor {

// The PC's text console: its screen memory, the text window, the cursor and the attribute
// that writing uses.
struct TextConsole {
  ScreenImage memory{};
  TextWindowRect window{1, 1, kScreenWidth, kScreenHeight};
  int x = 1;  // absolute cursor column
  int y = 1;  // absolute cursor row
  std::uint8_t attr = 0x07;
  int cursor_start = 6;
  int cursor_end = 7;
};

struct SpeakerState {
  bool on = false;
  bool ever = false;
  std::chrono::steady_clock::time_point last_off{};
  int bells = 0;  // since the process started: a reset keeps the count
};

struct PlatformState {
  TextConsole console;
  std::string previous_line;  // what Ctrl-D and Ctrl-F bring back
  SpeakerState speaker;
  std::string program_directory;  // told once by the host: a reset keeps it
};

extern PlatformState platform_state;

// Back to the state after power-on: the console as ResetConsole leaves it, no previous
// line, the speaker silent with no tone before; the bell count and the program's directory
// stay. The one call the scripted start makes for this layer.
void ResetPlatform();

}  // namespace veldor
