// The program as installed: `cmake --install` into a fresh prefix, then the installed copy
// started in a terminal from a directory that holds nothing. It finds its files in
// ../share/veldor from its own directory, and a file in the current directory or beside the
// program comes first.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string command = std::string("\"") + VELDOR_CMAKE_COMMAND + "\" --install \"" +
                                VELDOR_BINARY_DIR + "\" --prefix \"" + prefix_.path() + "\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  std::string Program() const { return prefix_.path() + "/bin/veldor"; }

  TempDirectory prefix_;
  TempDirectory elsewhere_;
};

// A farewell text of its own, one line in CR LF, in a directory the test names.
void WriteFarewell(const std::string& directory, const std::string& line) {
  std::ofstream(directory + "/END", std::ios::binary) << line << "\r\n";
}

// Each file is looked for in the current directory, then beside the program, then in
// ../share/veldor: the farewell text shows which copy of END was read.
TEST_F(InstalledProgram, FindsItsFilesFromAnyDirectoryInTheirOrder) {
  struct Case {
    const char* own_farewell_in;  // nullptr: only the installed END
    std::string directory;
  };
  const Case cases[] = {
      {nullptr, ""},
      {"the current directory", elsewhere_.path()},
      {"the program's directory", prefix_.path() + "/bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own_farewell_in ? c.own_farewell_in : "installed files only");
    const std::string farewell = c.own_farewell_in ? std::string("Sbohem z ") + c.own_farewell_in
                                                   : std::string(kFarewell);
    if (c.own_farewell_in) WriteFarewell(c.directory, farewell);
    PtyTerminal terminal(elsewhere_.path(), Program());
    ASSERT_TRUE(terminal.WaitForText(kSplashTitle, 1));
    ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
    EXPECT_EQ(terminal.ScreenText().find("VGACS.COM"), std::string::npos) << terminal.ScreenText();
    terminal.Send("\x1b");
    ASSERT_TRUE(terminal.WaitForText(farewell));
    terminal.Send("x");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    ExpectGivenBack(terminal);
    if (c.own_farewell_in) std::remove((c.directory + "/END").c_str());
  }
}

}  // namespace
}  // namespace veldor::e2e
