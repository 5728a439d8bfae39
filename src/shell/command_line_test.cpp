#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/code_page.h"

namespace veldor {
namespace {

TEST(CommandLineTest, OnlyHelpAndVersionAreAnswered) {
  struct Case {
    std::vector<const char*> args;
    CommandLineAction action;
  };
  const Case cases[] = {
      {{}, CommandLineAction::kRunProgram},
      {{"-h"}, CommandLineAction::kRunProgram},
      {{"help", "--verbose", "-"}, CommandLineAction::kRunProgram},
      {{"--help"}, CommandLineAction::kShowHelp},
      {{"--version"}, CommandLineAction::kShowVersion},
      {{"soubor", "--version"}, CommandLineAction::kShowVersion},
      {{"--version", "--help"}, CommandLineAction::kShowVersion},
      {{"--help", "--version"}, CommandLineAction::kShowHelp},
      {{"--HELP", "--help=x"}, CommandLineAction::kRunProgram},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"veldor"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(testing::PrintToString(argv));
    EXPECT_EQ(ReadCommandLine(static_cast<int>(argv.size()), argv.data()), c.action);
  }
}

TEST(CommandLineTest, TextsNameTheProgramAndItsVersion) {
  EXPECT_EQ(VersionText().rfind("veldor " VELDOR_VERSION "\n", 0), 0u) << VersionText();
  EXPECT_NE(HelpText().find("školní pomůcka"), std::string::npos);
  EXPECT_NE(HelpText().find(VELDOR_VERSION), std::string::npos);
  EXPECT_NE(HelpText().find("Usage: veldor [--help | --version]"), std::string::npos);
  EXPECT_EQ(HelpText().back(), '\n');
  EXPECT_EQ(VersionText().back(), '\n');
}

// An 80-column console (a terminal, the Windows console) shows every line unwrapped.
TEST(CommandLineTest, EveryLineOfTheTextsFitsAnEightyColumnConsole) {
  for (const std::string& text : {HelpText(), VersionText()}) {
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      // Characters, not bytes: a UTF-8 continuation byte starts none.
      const auto characters = std::count_if(line.begin(), line.end(),
                                            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
      EXPECT_LE(characters, 79) << line;
      start = end + 1;
    }
  }
}

TEST(CommandLineTest, PlainTextDropsTheAccentsAndKeepsTheLines) {
  EXPECT_EQ(PlainText("VELDOR - školní pomůcka\nTým VELDOR\n"),
            "VELDOR - skolni pomucka\nTym VELDOR\n");
}

}  // namespace
}  // namespace veldor
