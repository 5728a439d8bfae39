#include <unistd.h>

#include <string>

#include "platform/host.h"

namespace veldor {

// A terminal's font is its own business: the font driver of the PC is started, as there.
bool HostShowsCodePage() { return false; }

// Where the running program's file lies, as the kernel knows it; argv[0] where it does not
// say (no /proc).
std::string ProgramDirectory(const char* argv0) {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  const std::string path = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace veldor
