#include "platform/posix/services.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace veldor::posix {

std::string ProgramDirectory(const char* argv0) {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  const std::string path = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

StartResult StartProgram(const std::string& path, const std::string& tail) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? StartResult::kFileNotFound : StartResult::kOtherFailure;

  // The tail's words, split at blanks (a string stream would bring the whole of the C++
  // run-time's locale and stream machinery into the program, several hundred kB resident).
  constexpr const char* kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words{path};
  for (std::size_t start = tail.find_first_not_of(kBlanks); start != std::string::npos;) {
    const std::size_t end = tail.find_first_of(kBlanks, start);
    words.push_back(tail.substr(start, end - start));
    start = tail.find_first_not_of(kBlanks, end);
  }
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

}  // namespace veldor::posix
