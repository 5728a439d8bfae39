#include "wine_prefix.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace veldor::e2e {
namespace {

// The wine server that belongs to the launcher: wineserver beside it on the PATH.
std::string WineServer() {
  const std::filesystem::path wine(kWine);
  return (wine.parent_path() / "wineserver").string();
}

// Runs a program with its output thrown away and returns its exit code (-1 when it could
// not be started or did not exit).
int Run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

WinePrefix::WinePrefix() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veldor-wine-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return;
  path_ = pattern;
  ::setenv("WINEPREFIX", path_.c_str(), 1);
  // No debugging output, no offer to download the .NET and HTML engines, which the
  // program does not need, and no menu entries written into the user's desktop.
  ::setenv("WINEDEBUG", "-all", 1);
  ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d", 1);
  // A server that stays until it is stopped, so that the set-up and every start of the
  // program use the same one; then the set-up.
  ready_ = Run({WineServer(), "--persistent"}) == 0 && Run({kWine, "wineboot", "--init"}) == 0;
}

WinePrefix::~WinePrefix() {
  if (path_.empty()) return;
  Run({WineServer(), "--kill"});
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace veldor::e2e
