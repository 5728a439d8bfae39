// What every host of a POSIX system gives the program beyond its screen and keys, the
// same whatever presents the screen: the program's own folder and starting an outside
// program. A host's ProgramDirectory and StartProgram answer with these.
#pragma once

#include <string>

#include "platform/host.h"

namespace veldor::posix {

// Where the running program's file lies, as the kernel knows it; argv[0] where it does not
// say (no /proc). A bare name there was found on the search path, in a folder argv[0] does
// not name: the folder is then unknown (empty), never guessed as the current one, whose
// files are not the program's.
std::string ProgramDirectory(const char* argv0);

// Starts the program at the path (never searched for on the search path) with the tail's
// words as its arguments, and waits for it to end.
StartResult StartProgram(const std::string& path, const std::string& tail);

}  // namespace veldor::posix
