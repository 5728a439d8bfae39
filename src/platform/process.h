// Starting an outside program by file name and waiting for it to end.
#pragma once

#include <string>

namespace veldor {

enum class StartResult {
  kRan,           // it started and has ended (its own exit code is not looked at)
  kFileNotFound,  // there is no such file
  kOtherFailure,  // it exists but could not be started (not executable, no memory, …)
};

// Starts the program at the path with the argument tail (split at blanks; empty for none)
// and waits for it. The terminal is handed to it meanwhile.
StartResult StartProgram(const std::string& path, const std::string& tail);

}  // namespace veldor
