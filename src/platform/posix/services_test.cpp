/*
 * Starts small files written to a temporary directory and checks which StartResult comes back when
 * they run, cannot be started or are missing. The fixture creates the directory for each test and
 * removes it afterwards. ProgramDirectory is compared with the kernel's link to the running test
 * binary.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/posix/services.h"

namespace veldor {
namespace {

// A directory of its own for the programs a test starts.
class StartProgramTest : public ::testing::Test {
 protected:
  StartProgramTest() {
    std::random_device random;
    // create_directory returns false for a directory that already exists, so a name in use is
    // drawn again.
    do {
      dir_ = std::filesystem::temp_directory_path() / ("veldor-start-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(dir_));
  }
  ~StartProgramTest() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path Put(const std::string& name, const std::string& body, bool executable) {
    const std::filesystem::path path = dir_ / name;
    // The unnamed stream is closed at the end of this statement, so the script is complete before
    // anything starts it.
    std::ofstream(path) << body;
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(StartProgramTest, ItsOwnExitCodeDoesNotMatter) {
  EXPECT_EQ(posix::StartProgram(Put("driver", "#!/bin/sh\nexit 3\n", true), ""), StartResult::kRan);
}

TEST_F(StartProgramTest, TheTailIsSplitAtBlanks) {
  const std::filesystem::path out = dir_ / "arguments";
  // The script prints a bar after each argument, so an empty argument from the doubled blank would
  // show as an extra bar.
  const std::string script = "#!/bin/sh\nprintf '%s|' \"$@\" > '" + out.string() + "'\n";
  EXPECT_EQ(posix::StartProgram(Put("echo", script, true), " one  two "), StartResult::kRan);
  std::string arguments;
  std::getline(std::ifstream(out), arguments);
  EXPECT_EQ(arguments, "one|two|");
}

TEST_F(StartProgramTest, AFileThatCannotBeStartedIsAnOtherFailure) {
  EXPECT_EQ(posix::StartProgram(Put("driver", "not a program", false), ""), StartResult::kOtherFailure);
  EXPECT_EQ(posix::StartProgram(Put("garbage", "\x7f" "ELF garbage", true), ""), StartResult::kOtherFailure);
}

TEST_F(StartProgramTest, AMissingFileIsNotFound) {
  EXPECT_EQ(posix::StartProgram(dir_ / "vgacs.com", ""), StartResult::kFileNotFound);
}

// The folder of the running program's file, whatever argv[0] says; a test binary lies in
// the build's folder.
TEST(ProgramDirectoryTest, IsTheFolderOfTheRunningFile) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(posix::ProgramDirectory("elsewhere/name"), self.parent_path().string());
}

}  // namespace
}  // namespace veldor
