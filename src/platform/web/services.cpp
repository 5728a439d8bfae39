// What the page offers beyond the screen and the keys: the texts lie in the program's own
// file system, nothing outside can be started, and text for a stream goes to the console,
// which shows UTF-8 as it is (the host's default).
#include <string_view>

#include "platform/user_language.h"
#include "platform/web/web_host.h"

namespace veldor {

// The page's file names and switches are those of a POSIX system (emscripten's).
HostSystem WebHost::System() const { return HostSystem::kUnix; }

// What the about box tells of this build; a phrase longer than the row has room for would
// be cut.
constexpr std::string_view kBuiltWith = "C++ pro WebAssembly";
static_assert(kBuiltWith.size() <= Host::kLongestBuiltWith);

std::string_view WebHost::BuiltWith() const { return kBuiltWith; }

// xterm.js draws every character of the code page.
bool WebHost::ShowsCodePage() const { return true; }

// The texts are embedded in the folder the program starts in.
std::string WebHost::ProgramDirectory(const char* /*argv0*/) const { return "/"; }

StartResult WebHost::StartProgram(const std::string& /*path*/, const std::string& /*tail*/) {
  return StartResult::kFileNotFound;
}

// The page's environment names the browser's language as a locale (cs_CZ.UTF-8).
bool WebHost::UserReadsCzech() const { return EnvironmentMessagesAreCzech(); }

}  // namespace veldor
