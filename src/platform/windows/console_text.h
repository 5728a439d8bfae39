// Text for the console outside the screen (the help, a refusal, a closing message): UTF-8
// inside the program, UTF-16 for the console, which then shows its Czech letters whatever
// its code page.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/windows/console_api.h"

namespace veldor {

// Writes the UTF-8 text to the handle in UTF-16 when the handle is a console, a piece at a
// time, asking for no memory (it also reports that none is left). False, with nothing
// written, when it is no console (a file, a pipe), which takes the UTF-8 bytes instead.
bool WriteToConsole(ConsoleApi& console, HANDLE output, std::string_view utf8);

}  // namespace veldor
