// Screen memory as the Windows console's cells. The console's cell is the PC's: a character
// and the same attribute byte (colours in the low nibbles, bit 7 a bright background).
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/console.h"

namespace veldor {

// The console cell of a code-page byte and an attribute byte.
CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr);

}  // namespace veldor
