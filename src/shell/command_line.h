// The command line. The program itself reads no arguments: only --help and --version (and
// on Windows /?, its usual way of asking for help) are answered, with a short text on
// standard output, before the terminal is touched. Every other argument is ignored.
#pragma once

#include <string>

namespace veldor {

enum class CommandLineAction { kRunProgram, kShowHelp, kShowVersion };

// The system the program runs on: what the help tells of its files and windows, and which
// switches ask for it.
enum class HostSystem { kUnix, kWindows };
#ifdef _WIN32
inline constexpr HostSystem kBuildSystem = HostSystem::kWindows;
#else
inline constexpr HostSystem kBuildSystem = HostSystem::kUnix;
#endif

// The language of the help: Czech for a user who reads it, English for everyone else.
enum class Language { kEnglish, kCzech };

// The first of --help (or /? on Windows) and --version among the arguments decides;
// without either the program runs.
CommandLineAction ReadCommandLine(int argc, const char* const* argv, HostSystem system = kBuildSystem);

// UTF-8 texts, each ending with a line end.
std::string HelpText(HostSystem system = kBuildSystem, Language language = Language::kEnglish);
std::string VersionText();

}  // namespace veldor
