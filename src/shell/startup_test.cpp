#include "shell/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "harness.h"
#include "platform/files.h"
#include "platform/speaker.h"
#include "screen/tones.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

// Runs each test in an empty directory of its own, with no program directory to fall back
// on, so the font driver is found only where the test puts it.
class FontDriverTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    old_dir_ = std::filesystem::current_path();
    char name[] = "/tmp/veldor-driver-XXXXXX";
    dir_ = ::mkdtemp(name);
    std::filesystem::current_path(dir_);
    SetProgramDirectory("");
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }
  void PutDriver(const char* body, bool executable) {
    std::ofstream("vgacs.com") << body;
    ::chmod("vgacs.com", executable ? 0755 : 0644);
  }

  std::filesystem::path old_dir_;
  std::filesystem::path dir_;
};

TEST_F(FontDriverTest, AMissingDriverShowsTheRedRowRingsAndWaitsForEnter) {
  SoundEnabled() = true;
  const int bells = BellCount();
  Type("abc\n");
  EXPECT_FALSE(FontDriverCheck());
  EXPECT_EQ(BellCount(), bells + 1);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(FontDriverTest, TheWarningRowWhileItWaits) {
  Type("x");  // no Enter: the script runs out while the warning waits
  EXPECT_THROW(FontDriverCheck(), KeyScriptExhausted);
  EXPECT_EQ(RowPart(13, 6, 74), "!!! Soubor VGACS.COM nenalezen => program bez ceské znakové sady !!!x");
  EXPECT_EQ(RowPart(13, 5, 5), " ");
  EXPECT_EQ(Attr(6, 13), 0x4F);
  EXPECT_EQ(RowPart(12, 4, 4), "╔");
  EXPECT_EQ(RowPart(14, 76, 76), "╝");
}

TEST_F(FontDriverTest, APresentDriverRunsWithoutAWarning) {
  PutDriver("#!/bin/sh\nexit 3\n", true);  // its own exit code does not matter
  EXPECT_TRUE(FontDriverCheck());
  EXPECT_EQ(TrimmedRow(13), "");
}

TEST_F(FontDriverTest, ADriverThatCannotBeStartedGivesNoWarning) {
  PutDriver("not a program", false);
  EXPECT_TRUE(FontDriverCheck());
  EXPECT_EQ(TrimmedRow(13), "");
}

}  // namespace
}  // namespace veldor
