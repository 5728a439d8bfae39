// The message the program ends with (a run-time error, a start-up error) on the Windows
// console. Started by a double-click, the program has its console alone, and the console
// closes the moment the program ends: there the message waits for a key before it goes.
#pragma once

#include <string_view>

#include "platform/windows/console_api.h"

namespace veldor {

// The prompt under the message on a console of the program's own.
inline constexpr std::wstring_view kPressAnyKey = L"Stiskněte libovolnou klávesu.";

// Writes the UTF-8 message to the console's standard error: on a console in UTF-16, as the
// console shows it, elsewhere (a file, a pipe) in the bytes its reader takes
// (console_text.h). Where the program has its console alone, the prompt follows and the
// program waits for a key (a modifier alone does not count). Needs no host started, for a
// refusal to start comes this way too. Allocates nothing: it also reports that no memory
// is left.
void ShowClosingMessage(ConsoleApi& console, std::string_view utf8);

}  // namespace veldor
