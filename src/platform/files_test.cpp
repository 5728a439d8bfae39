#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_directory.h"
#include "test_host.h"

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
    SetProgramDirectory(Utf8(program_));
    // Files open as the build's host opens them (on Windows through the wide names).
    UseHost(&host_);
  }
  ~DataFileTest() override { UseHost(nullptr); }

  static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  TestHost host_;
  TempDirectory temp_;
  std::filesystem::path program_;
};

TEST_F(DataFileTest, FoundBesideTheProgramInAFolderNamedInCzech) {
  WriteFile(program_ / "TABULKA", "fyzik\xA0ln\xA1 veli\x87iny\r\ndruh\xEC\r\n");
  const std::optional<std::string> found = FindDataFile("TABULKA");
  ASSERT_TRUE(found);
  EXPECT_TRUE(std::filesystem::equivalent(PathOf(*found), program_ / "TABULKA"));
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
    const std::optional<std::string> found = FindDataFile(c.name);
    ASSERT_TRUE(found) << c.name;
    EXPECT_TRUE(std::filesystem::equivalent(PathOf(*found), c.where)) << c.name;
  }
  EXPECT_FALSE(FindDataFile("FYZIKA"));  // ../share/veldor from the program is elsewhere
  SetProgramDirectory(Utf8(temp_.path() / "bin"));
  std::filesystem::create_directories(temp_.path() / "bin");
  const std::optional<std::string> shared = FindDataFile("FYZIKA");
  ASSERT_TRUE(shared);
  EXPECT_TRUE(std::filesystem::equivalent(PathOf(*shared), temp_.path() / "share" / "veldor" / "FYZIKA"));
  EXPECT_FALSE(FindDataFile("TABULKA"));
}

// A folder given with its separator at the end (the browser's program lies in "/") gets no
// second one: "//" at the start of a path may name something else.
TEST_F(DataFileTest, AFolderEndingInASeparatorGetsNoSecondOne) {
  WriteFile(program_ / "EULA", "beside");
  for (const std::string& folder : {Utf8(program_), Utf8(program_) + "/"}) {
    SetProgramDirectory(folder);
    EXPECT_EQ(FindDataFile("EULA"), Utf8(program_) + "/EULA") << folder;
  }
}

// Lines end with CR LF, LF or CR alone; a Ctrl-Z ends the text even inside a line, and past
// the end every line reads empty.
TEST_F(DataFileTest, LineEndsAndTheEndOfTheText) {
  struct Case {
    std::string_view bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one\r\ntwo\nthree\rfour", {"one", "two", "three", "four", "", ""}},
      {"\r\n\n\r\r\n", {"", "", "", "", ""}},
      {"last\r", {"last", "", ""}},
      {"before\r\x1A after\r\n", {"before", "", "", ""}},
      {"in the mid\x1A" "dle\r\nnext\r\n", {"in the mid", "", ""}},
  };
  for (const Case& c : cases) {
    WriteFile(program_ / "TEXT", c.bytes);
    TextFile file;
    ASSERT_TRUE(file.Open("TEXT"));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.lines.size(); ++i) lines.push_back(file.ReadLine());
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

}  // namespace
}  // namespace veldor
