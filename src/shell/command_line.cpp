/*
 * Decides from the arguments whether to show a text or run the program, and builds those texts.
 * ReadCommandLine only picks the action; the caller then asks HelpText or VersionText for the
 * string and prints it. Four help bodies, one for each pair of system and language, are chosen by
 * HelpBody, and HelpText puts the heading with the version above the body. Nothing here prints or
 * keeps state, so the tests can ask for either system's answers on one machine.
 */
#include "shell/command_line.h"

#include <string_view>

namespace veldor {
namespace {

// Stands in Czech in the English texts too. The tests spell out the whole heading, so a change
// here has to be made there as well.
constexpr std::string_view kProgramName = "VELDOR - školní pomůcka z matematiky a fyziky";

// The body only, as HelpText adds the heading and a blank line. Lines are broken by hand to at
// most 79 characters, and the last one ends with a line end; the tests check both.
constexpr std::string_view kUnixHelp =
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
    "The texts TABULKA, FYZIKA, EULA and END are looked for in the current\n"
    "directory, then in the program's directory, then in ../share/veldor from\n"
    "there. The font driver vgacs.com is started only from the last two, never from\n"
    "the current directory (unless it is the program's). See veldor(1).\n";

// Windows has no font driver to start (its console has the Czech letters), no installed
// folder and no manual page; the zip's read-me tells the rest.
constexpr std::string_view kWindowsHelp =
    "A school aid for pupils of 11 to 15: it solves exercises of mathematics and\n"
    "physics and shows the working the way pupils learn it by hand. Full screen, in\n"
    "Czech, for a console window of at least 80 x 25 characters.\n"
    "\n"
    "Usage: veldor [--help | /? | --version]\n"
    "\n"
    "  --help, /?  show this text and end\n"
    "  --version   show the version and end\n"
    "\n"
    "Keys: the arrows move the menu bar, Enter opens an entry, Tab returns to the\n"
    "main menu, Esc ends the program, Ctrl-C or Ctrl-Break ends it at once.\n"
    "\n"
    "The texts TABULKA, FYZIKA, EULA and END must stay beside veldor.exe: they are\n"
    "looked for in the current folder, then in the program's folder. They are the\n"
    "program's own; TABULKA.txt is the table of quantities to open and print.\n"
    "ČTIMNE.txt tells more.\n";

constexpr std::string_view kCzechUnixHelp =
    "Pomůcka pro žáky 2. stupně základních škol: vyřeší úlohy z matematiky a fyziky\n"
    "a ukáže postup tak, jak se počítá na papíře. Na celé obrazovce, česky, pro\n"
    "barevný terminál alespoň 80 x 25 znaků.\n"
    "\n"
    "Použití: veldor [--help | --version]\n"
    "\n"
    "  --help     vypíše tento text a skončí\n"
    "  --version  vypíše verzi a skončí\n"
    "\n"
    "Klávesy: šipky posouvají výběr v menu, Enter otevře položku, Tab vrátí do\n"
    "hlavního menu, Esc ukončí program, Ctrl-C ho ukončí okamžitě.\n"
    "\n"
    "Texty TABULKA, FYZIKA, EULA a END se hledají v aktuálním adresáři, pak\n"
    "v adresáři programu a pak v ../share/veldor od něj. Ovladač písma vgacs.com\n"
    "se spouští jen z posledních dvou, nikdy z aktuálního adresáře (není-li to\n"
    "adresář programu). Více v manuálové stránce veldor(1).\n";

// Says the same as the English text for Windows, so a change to keys, switches or file names
// belongs in both. The tests look for several of these phrases word for word.
constexpr std::string_view kCzechWindowsHelp =
    "Pomůcka pro žáky 2. stupně základních škol: vyřeší úlohy z matematiky a fyziky\n"
    "a ukáže postup tak, jak se počítá na papíře. Na celé obrazovce, česky, pro\n"
    "okno příkazového řádku alespoň 80 x 25 znaků.\n"
    "\n"
    "Použití: veldor [--help | /? | --version]\n"
    "\n"
    "  --help, /?  vypíše tento text a skončí\n"
    "  --version   vypíše verzi a skončí\n"
    "\n"
    "Klávesy: šipky posouvají výběr v menu, Enter otevře položku, Tab vrátí do\n"
    "hlavního menu, Esc ukončí program, Ctrl-C nebo Ctrl-Break ho ukončí okamžitě.\n"
    "\n"
    "Soubory TABULKA, FYZIKA, EULA a END musí zůstat vedle veldor.exe: hledají se\n"
    "v aktuální složce, pak ve složce programu. Jsou to vlastní soubory programu;\n"
    "tabulka veličin k otevření a vytištění je v souboru TABULKA.txt.\n"
    "Více řekne ČTIMNE.txt.\n";

// Each help by its system and its language.
std::string_view HelpBody(HostSystem system, Language language) {
  // The system is a parameter and not a compile-time switch, so each build holds the four bodies.
  const bool windows = system == HostSystem::kWindows;
  if (language == Language::kCzech) return windows ? kCzechWindowsHelp : kCzechUnixHelp;
  return windows ? kWindowsHelp : kUnixHelp;
}

}  // namespace

// Starts at 1 because argv[0] is the program's own name. The first match returns at once, so
// "--version --help" shows the version and "x --help" still shows the help.
CommandLineAction ReadCommandLine(int argc, const char* const* argv, HostSystem system) {
  for (int k = 1; k < argc; ++k) {
    // A string_view must not be built from a null pointer, so a null entry is read as an empty
    // argument, which matches no switch.
    const std::string_view arg = argv[k] ? argv[k] : "";
    // Elsewhere "/?" may be a path, so it counts as a request for help only on Windows.
    const bool windows_help = system == HostSystem::kWindows && arg == "/?";
    // The whole argument must match, in lower case: "--help=x" and "--HELP" are passed over.
    if (arg == "--help" || windows_help) return CommandLineAction::kShowHelp;
    if (arg == "--version") return CommandLineAction::kShowVersion;
  }
  return CommandLineAction::kRunProgram;
}

std::string HelpText(HostSystem system, Language language) {
  const char* version = language == Language::kCzech ? ", verze " : ", version ";
  // VELDOR_VERSION has to be a string literal, as it is joined to the line ends at compile time.
  // The sum starts with a std::string because two character pointers cannot be added.
  return std::string(kProgramName) + version + VELDOR_VERSION "\n\n" + std::string(HelpBody(system, language));
}

std::string VersionText() {
  return "veldor " VELDOR_VERSION "\n" + std::string(kProgramName) +
         "\nCopyright (c) 2026 Tým VELDOR. MIT License.\n";
}

}  // namespace veldor
