// The key sequences the terminal's description (terminfo) names for the PC's keys.
#pragma once

#include <vector>

#include "platform/key_decoder.h"

namespace veldor {

// The cursor, editing and function keys and keypad Enter as the terminal in use sends them,
// as far as its description says; read once curses has set the terminal up.
std::vector<KeySequence> TerminalKeySequences();

}  // namespace veldor
