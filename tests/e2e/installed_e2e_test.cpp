// The program as installed: `cmake --install` into a fresh prefix, then the installed copy
// started in a terminal from a directory that holds nothing. It finds its files in
// ../share/veldor from its own directory, and a text in the current directory or beside the
// program comes first; the font driver it starts is always its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>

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

// A font driver that notes, in a file of the directory given, that it ran and as whom.
void WriteDriver(const std::string& path, const std::string& note) {
  std::ofstream(path) << "#!/bin/sh\nid -un > '" << note << "'\n";
  ::chmod(path.c_str(), 0755);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// A pupil's shared folder holds a vgacs.com of the pupil's; a teacher starts the installed
// program there. Only the installed driver runs; without it, the warning shows and still
// nothing of the folder's is run.
TEST_F(InstalledProgram, RunsOnlyItsOwnFontDriverNeverOnePlantedInTheCurrentDirectory) {
  const std::string planted_note = prefix_.path() + "/planted-ran";
  const std::string installed_note = prefix_.path() + "/installed-ran";
  WriteDriver(elsewhere_.path() + "/vgacs.com", planted_note);
  const std::string installed = prefix_.path() + "/share/veldor/vgacs.com";
  WriteDriver(installed, installed_note);
  for (const bool with_installed : {true, false}) {
    SCOPED_TRACE(with_installed ? "with the installed driver" : "without it");
    if (!with_installed) std::remove(installed.c_str());
    PtyTerminal terminal(elsewhere_.path(), Program());
    if (with_installed) {
      ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
      EXPECT_TRUE(Exists(installed_note)) << "the installed driver did not run";
    } else {
      ASSERT_TRUE(terminal.WaitForText("!!! Soubor VGACS.COM nenalezen", 13));
      terminal.Send("\r");
      ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
    }
    EXPECT_FALSE(Exists(planted_note)) << "the driver in the current directory ran";
    terminal.Send("\x1b");
    ASSERT_TRUE(terminal.WaitForText(kFarewell));
    terminal.Send("x");
    EXPECT_EQ(terminal.WaitForExit(), 0);
  }
}

}  // namespace
}  // namespace veldor::e2e
