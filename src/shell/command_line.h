// The command line. The program itself reads no arguments: only --help and --version are
// answered, with a short text on standard output, before the terminal is touched. Every
// other argument is ignored.
#pragma once

#include <string>

namespace veldor {

enum class CommandLineAction { kRunProgram, kShowHelp, kShowVersion };

// The first of --help and --version among the arguments decides; without either the
// program runs.
CommandLineAction ReadCommandLine(int argc, const char* const* argv);

// UTF-8 texts, each ending with a line end.
std::string HelpText();
std::string VersionText();

}  // namespace veldor
