/*
 * Checks which action the arguments lead to and what the texts say, for both systems on whichever
 * one the tests run. The argument tests are a table run once per system. The text tests take the
 * strings from HelpText and VersionText and look at the heading, the phrases a system must or must
 * not mention, and the line widths. Words are compared literally, so rewording a help text can
 * need a change here.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace veldor {
namespace {

TEST(CommandLineTest, OnlyHelpAndVersionAreAnswered) {
  // Windows answers its own way of asking for help too; elsewhere "/?" is a file name.
  struct Case {
    // The arguments without the program's name, which the loop puts in front.
    std::vector<const char*> args;
    CommandLineAction unix_action;
    CommandLineAction windows_action;
  };
  constexpr CommandLineAction kRun = CommandLineAction::kRunProgram;
  constexpr CommandLineAction kHelp = CommandLineAction::kShowHelp;
  constexpr CommandLineAction kVersion = CommandLineAction::kShowVersion;
  // The rows cover no arguments, near misses such as "-h" and "--HELP", a switch after another
  // word, and both orders of two switches. "/?" with "--version" gives the version on Unix, where
  // "/?" is passed over, but the help on Windows, where it comes first.
  const Case cases[] = {
      {{}, kRun, kRun},
      {{"-h"}, kRun, kRun},
      {{"help", "--verbose", "-"}, kRun, kRun},
      {{"--help"}, kHelp, kHelp},
      {{"--version"}, kVersion, kVersion},
      {{"soubor", "--version"}, kVersion, kVersion},
      {{"--version", "--help"}, kVersion, kVersion},
      {{"--help", "--version"}, kHelp, kHelp},
      {{"--HELP", "--help=x"}, kRun, kRun},
      {{"/?"}, kRun, kHelp},
      {{"/?", "--version"}, kVersion, kHelp},
      {{"-?", "/h", "/?x", "?"}, kRun, kRun},
  };
  for (const Case& c : cases) {
    // ReadCommandLine skips index 0, so without this entry the first argument of each case would
    // go unread.
    std::vector<const char*> argv = {"veldor"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Names the arguments in a failure message, since the expectations below are shared by the
    // whole table.
    SCOPED_TRACE(testing::PrintToString(argv));
    const int argc = static_cast<int>(argv.size());
    EXPECT_EQ(ReadCommandLine(argc, argv.data(), HostSystem::kUnix), c.unix_action);
    EXPECT_EQ(ReadCommandLine(argc, argv.data(), HostSystem::kWindows), c.windows_action);
  }
}

constexpr HostSystem kSystems[] = {HostSystem::kUnix, HostSystem::kWindows};
constexpr Language kLanguages[] = {Language::kEnglish, Language::kCzech};

TEST(CommandLineTest, TextsNameTheProgramAndItsVersion) {
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the text without scanning the rest.
  EXPECT_EQ(VersionText().rfind("veldor " VELDOR_VERSION "\n", 0), 0u) << VersionText();
  for (const HostSystem system : kSystems) {
    const std::string english = HelpText(system, Language::kEnglish);
    const std::string czech = HelpText(system, Language::kCzech);
    // The first line without its line end, so anything added after the version in the heading
    // fails too.
    EXPECT_EQ(english.substr(0, english.find('\n')),
              "VELDOR - školní pomůcka z matematiky a fyziky, version " VELDOR_VERSION);
    EXPECT_EQ(czech.substr(0, czech.find('\n')), "VELDOR - školní pomůcka z matematiky a fyziky, verze " VELDOR_VERSION);
    EXPECT_EQ(english.back(), '\n');
    EXPECT_EQ(czech.back(), '\n');
  }
  EXPECT_EQ(VersionText().back(), '\n');
}

// Each help tells of its own system: its switches, its window, where the texts lie; the
// one for Windows knows no font driver, no installed folder and no manual page.
TEST(CommandLineTest, HelpDescribesTheSystemItRunsOn) {
  struct Case {
    HostSystem system;
    Language language;
    // Phrases must stand on one line of the help, because a line break inside one would keep it
    // from being found.
    std::vector<std::string_view> has;
    std::vector<std::string_view> lacks;
  };
  // Besides the other system's details, the lacks lists guard the wording: Windows speaks of
  // folders, not directories, and "Usage" or "show" in a Czech help would mean that English text
  // slipped in.
  const Case cases[] = {
      {HostSystem::kUnix,
       Language::kEnglish,
       {"Usage: veldor [--help | --version]", "colour terminal", "vgacs.com", "../share/veldor", "veldor(1)"},
       {"/?", "veldor.exe", "Ctrl-Break"}},
      {HostSystem::kWindows,
       Language::kEnglish,
       {"Usage: veldor [--help | /? | --version]", "console window", "beside veldor.exe",
        "current folder, then in the program's folder", "Ctrl-Break", "ČTIMNE.txt", "TABULKA.txt"},
       {"vgacs.com", "share/veldor", "veldor(1)", "terminal", "directory"}},
      {HostSystem::kUnix,
       Language::kCzech,
       {"Použití: veldor [--help | --version]", "vypíše tento text", "barevný terminál", "vgacs.com",
        "../share/veldor", "veldor(1)"},
       {"/?", "veldor.exe", "Ctrl-Break", "Usage", "show"}},
      {HostSystem::kWindows,
       Language::kCzech,
       {"Použití: veldor [--help | /? | --version]", "vypíše tento text", "okno příkazového řádku", "vedle veldor.exe",
        "v aktuální složce, pak ve složce programu", "Ctrl-Break", "ČTIMNE.txt", "TABULKA.txt"},
       {"vgacs.com", "share/veldor", "veldor(1)", "terminál", "adresář", "Usage", "show"}},
  };
  for (const Case& c : cases) {
    const std::string help = HelpText(c.system, c.language);
    for (const std::string_view text : c.has)
      EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
    for (const std::string_view text : c.lacks)
      EXPECT_EQ(help.find(text), std::string::npos) << text << "\n" << help;
  }
}

// An 80-column console (a terminal, the Windows console) shows every line unwrapped.
TEST(CommandLineTest, EveryLineOfTheTextsFitsAnEightyColumnConsole) {
  std::vector<std::string> texts = {VersionText()};
  for (const HostSystem system : kSystems) {
    for (const Language language : kLanguages) texts.push_back(HelpText(system, language));
  }
  for (const std::string& text : texts) {
    std::size_t start = 0;
    // Relies on the text ending with a line end. Without one, find gives npos, end + 1 wraps round
    // to 0, and the loop would start over without end.
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      // Characters, not bytes: a UTF-8 continuation byte starts none.
      const auto characters = std::count_if(line.begin(), line.end(),
                                            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
      // One less than the width, so that no line reaches the last column.
      EXPECT_LE(characters, 79) << line;
      start = end + 1;
    }
  }
}

TEST(CommandLineTest, PlainTextDropsTheAccentsAndKeepsTheLines) {
  // Accented letters become their base letters one for one, while capitals, the hyphen and the
  // line ends stay as they are.
  EXPECT_EQ(PlainText("VELDOR - školní pomůcka\nTým VELDOR\n"),
            "VELDOR - skolni pomucka\nTym VELDOR\n");
}

}  // namespace
}  // namespace veldor
