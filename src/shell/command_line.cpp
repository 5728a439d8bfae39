#include "shell/command_line.h"

#include <string_view>

namespace veldor {
namespace {

constexpr std::string_view kProgramName = "VELDOR - školní pomůcka z matematiky a fyziky";

constexpr std::string_view kHelpBody =
    "A school aid for pupils of 11 to 15: it solves exercises of mathematics and\n"
    "physics and shows the working the way pupils learn it by hand. Full screen, in\n"
    "Czech, for a colour terminal of at least 80 x 25 characters.\n"
    "\n"
    "Usage: veldor [--help | --version]\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "Keys: the arrows move the menu bar, Enter opens an entry, Tab returns to the\n"
    "main menu, Esc ends the program, Ctrl-C ends it at once.\n"
    "\n"
    "The texts TABULKA, FYZIKA, EULA, END and the font driver vgacs.com are looked\n"
    "for in the current directory, then in the program's directory, then in\n"
    "../share/veldor from there. See veldor(1).\n";

}  // namespace

CommandLineAction ReadCommandLine(int argc, const char* const* argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k] ? argv[k] : "";
    if (arg == "--help") return CommandLineAction::kShowHelp;
    if (arg == "--version") return CommandLineAction::kShowVersion;
  }
  return CommandLineAction::kRunProgram;
}

std::string HelpText() {
  return std::string(kProgramName) + ", version " VELDOR_VERSION "\n\n" + std::string(kHelpBody);
}

std::string VersionText() {
  return "veldor " VELDOR_VERSION "\n" + std::string(kProgramName) +
         "\nCopyright (c) 2026 Tým VELDOR. MIT License.\n";
}

}  // namespace veldor
