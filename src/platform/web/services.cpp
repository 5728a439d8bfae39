// What the page offers beyond the screen and the keys: the texts lie in the program's own
// file system, nothing outside can be started, and text for a stream goes to the console.
#include <cstdio>

#include "platform/host.h"
#include "platform/user_language.h"

namespace veldor {

// xterm.js draws every character of the code page.
bool HostShowsCodePage() { return true; }

// The texts are embedded in the folder the program starts in.
std::string ProgramDirectory(const char* /*argv0*/) { return "/"; }

StartResult StartProgram(const std::string& /*path*/, const std::string& /*tail*/) {
  return StartResult::kFileNotFound;
}

// The console shows UTF-8 as it is.
void PrintText(std::FILE* stream, std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

// The page's environment names the browser's language as a locale (cs_CZ.UTF-8).
bool UserReadsCzech() { return EnvironmentMessagesAreCzech(); }

}  // namespace veldor
