#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_directory.h"

namespace veldor {
namespace {

// A program unpacked into a folder whose name has Czech letters and blanks, started from
// another folder (a double-click, a shortcut).
class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() : program_(temp_.path() / u8"Jiří" / u8"Plocha" / u8"VELDOR 1.0") {
    std::filesystem::create_directories(program_);
    std::filesystem::create_directories(temp_.path() / "share" / "veldor");
    std::filesystem::current_path(temp_.path());
    SetProgramDirectory(program_);
  }

  static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  TempDirectory temp_;
  std::filesystem::path program_;
};

TEST_F(DataFileTest, FoundBesideTheProgramInAFolderNamedInCzech) {
  WriteFile(program_ / "TABULKA", "fyzik\xA0ln\xA1 veli\x87iny\r\ndruh\xEC\r\n");
  const std::optional<std::filesystem::path> found = FindDataFile("TABULKA");
  ASSERT_TRUE(found);
  EXPECT_TRUE(std::filesystem::equivalent(*found, program_ / "TABULKA"));
  TextFile file;
  ASSERT_TRUE(file.Open("TABULKA"));
  EXPECT_EQ(file.ReadLine(), "fyzik\xA0ln\xA1 veli\x87iny");
  EXPECT_EQ(file.ReadLine(), "druh\xEC");
}

TEST_F(DataFileTest, TheCurrentFolderComesFirstThenTheProgramsThenShare) {
  WriteFile(temp_.path() / "END", "here");
  WriteFile(program_ / "END", "beside");
  WriteFile(program_ / "EULA", "beside");
  WriteFile(temp_.path() / "share" / "veldor" / "FYZIKA", "shared");
  struct Case {
    const char* name;
    std::filesystem::path where;
  };
  const Case cases[] = {
      {"END", temp_.path() / "END"},
      {"EULA", program_ / "EULA"},
  };
  for (const Case& c : cases) {
    const std::optional<std::filesystem::path> found = FindDataFile(c.name);
    ASSERT_TRUE(found) << c.name;
    EXPECT_TRUE(std::filesystem::equivalent(*found, c.where)) << c.name;
  }
  EXPECT_FALSE(FindDataFile("FYZIKA"));  // ../share/veldor from the program is elsewhere
  SetProgramDirectory(temp_.path() / "bin");
  std::filesystem::create_directories(temp_.path() / "bin");
  const std::optional<std::filesystem::path> shared = FindDataFile("FYZIKA");
  ASSERT_TRUE(shared);
  EXPECT_TRUE(std::filesystem::equivalent(*shared, temp_.path() / "share" / "veldor" / "FYZIKA"));
  EXPECT_FALSE(FindDataFile("TABULKA"));
}

}  // namespace
}  // namespace veldor
