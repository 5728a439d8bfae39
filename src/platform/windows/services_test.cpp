#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/windows/wide_text.h"

namespace veldor {
namespace {

// The program's paths are UTF-8; the test's own file system calls take them wide.
std::filesystem::path PathOf(const std::string& utf8) { return Widen(utf8); }
std::string Utf8(const std::filesystem::path& path) { return Narrow(path.wstring()); }

std::string SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return Narrow(std::wstring_view(folder, length));
}

// A folder named in Czech, with blanks, made for the test and removed after it.
class CzechFolderTest : public ::testing::Test {
 protected:
  CzechFolderTest() : folder_(std::filesystem::temp_directory_path() / u8"VELDOR zkouška Jiří") {
    std::filesystem::create_directories(folder_);
  }
  ~CzechFolderTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The folder as the program joins a path to a file in it.
  std::string InFolder(const std::string& name) const { return Utf8(folder_) + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

TEST(WindowsServicesTest, ProgramDirectoryIsTheFolderOfTheRunningProgram) {
  const std::string folder = MakeHost()->ProgramDirectory(nullptr);
  EXPECT_TRUE(std::filesystem::exists(PathOf(folder) / "veldor_windows_tests.exe"));
  EXPECT_FALSE(folder.ends_with('\\'));
}

TEST_F(CzechFolderTest, StartProgramRunsWaitsAndTellsMissingFromUnstartable) {
  Put("vgacs.com", "no program");
  const std::unique_ptr<Host> host = MakeHost();
  // cmd.exe ends at once with the exit code it is given, which is not looked at.
  EXPECT_EQ(host->StartProgram(SystemFolder() + "/cmd.exe", "/c exit 3"), StartResult::kRan);
  EXPECT_EQ(host->StartProgram(InFolder("missing.exe"), ""), StartResult::kFileNotFound);
  EXPECT_EQ(host->StartProgram(InFolder("vgacs.com"), ""), StartResult::kOtherFailure);
}

// The host's opener, which every program of the build opens files with: a UTF-8 path
// joined with '/' reaches a folder named in Czech, also in the long form (\\?\), where
// Windows takes every character as it is written.
TEST_F(CzechFolderTest, OpenFileTakesAUtf8PathInEitherForm) {
  Put("TABULKA", "obsah");
  const std::unique_ptr<Host> host = MakeHost();
  for (const std::string& path : {InFolder("TABULKA"), "\\\\?\\" + InFolder("TABULKA")}) {
    std::FILE* file = host->OpenFile(path);
    ASSERT_NE(file, nullptr) << path;
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, file), 5u) << path;
    EXPECT_STREQ(text, "obsah");
    std::fclose(file);
  }
  EXPECT_EQ(host->OpenFile(InFolder("missing")), nullptr);
}

}  // namespace
}  // namespace veldor
