// Text outside the screen (the help, a refusal, a closing message): UTF-8 inside the
// program, and for the console's user as the reader at the other end takes it. A console
// shows UTF-16 whatever its code page. A pipe or a file is read by the programs of that
// console (more, type, findstr), which take bytes in its output code page; a file written
// with no console at all is for an editor, which knows UTF-8 by its byte order mark.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/windows/console_api.h"

namespace veldor {

// Writes the UTF-8 text to the handle in UTF-16 when the handle is a console, a piece at a
// time, asking for no memory (it also reports that none is left). False, with nothing
// written, when it is no console.
bool WriteToConsole(ConsoleApi& console, HANDLE output, std::string_view utf8);

// Writes the UTF-8 text to a handle that is no console (a pipe, a file), its line ends as
// CR LF: in the console's output code page (GetConsoleOutputCP; 0 for a program with no
// console), a character the page lacks as its plain stand-in; with no console in UTF-8, an
// empty file beginning with a byte order mark. Asks for no memory.
void WriteOutsideConsole(HANDLE output, std::string_view utf8, UINT console_code_page);

// Writes to a console or, when the handle is none, outside it in the code page of the
// console the program has; true for a console.
bool WriteMessage(ConsoleApi& console, HANDLE output, std::string_view utf8);

}  // namespace veldor
