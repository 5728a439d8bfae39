#include "platform/host.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <sstream>
#include <vector>

extern char** environ;

namespace veldor {

StartResult StartProgram(const std::string& path, const std::string& tail) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? StartResult::kFileNotFound : StartResult::kOtherFailure;

  std::vector<std::string> words{path};
  std::istringstream split(tail);
  for (std::string word; split >> word;) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  // posix_spawn, not posix_spawnp: the program is started by its path, never searched for.
  const int error = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error == ENOENT) return StartResult::kFileNotFound;
  if (error != 0) return StartResult::kOtherFailure;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // glibc reports an exec failure in the child as exit code 127.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return StartResult::kOtherFailure;
  return StartResult::kRan;
}

}  // namespace veldor
