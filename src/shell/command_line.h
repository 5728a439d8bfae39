// The command line. The program itself reads no arguments: only --help and --version (and
// on Windows /?, its usual way of asking for help) are answered, with a short text on
// standard output, before the terminal is touched. Every other argument is ignored.
#pragma once

#include <string>

#include "platform/host.h"

namespace veldor {

enum class CommandLineAction { kRunProgram, kShowHelp, kShowVersion };

// The language of the help: Czech for a user who reads it, English for everyone else.
enum class Language { kEnglish, kCzech };

// The first of --help (or /? on Windows) and --version among the arguments decides;
// without either the program runs. The system is the host's (Host::System).
CommandLineAction ReadCommandLine(int argc, const char* const* argv, HostSystem system);

// UTF-8 texts, each ending with a line end.
std::string HelpText(HostSystem system, Language language);
std::string VersionText();

}  // namespace veldor
