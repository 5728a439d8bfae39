#include "shell/startup.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/files.h"
#include "platform/speaker.h"
#include "screen/tones.h"
#include "screen/window_stack.h"
#include "temp_directory.h"

namespace veldor {
namespace {

// Runs each test in an empty directory of its own, with no program directory to fall back
// on, so the font driver is found only where the test puts it.
class FontDriverTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetProgramDirectory("");
  }

  TempDirectory dir_;
};

TEST_F(FontDriverTest, AMissingDriverShowsTheRedRowRingsAndWaitsForEnter) {
  EnableSound(true);
  const int bells = BellCount();
  Type("abc\n");
  EXPECT_FALSE(FontDriverCheck());
  EXPECT_EQ(BellCount(), bells + 1);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_TRUE(host_.Calls().empty()) << "nothing is started";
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

// A driver found among the program's files (here its folder is the current one) is started
// with the screen handed to it; whether it ran or could not be started, no warning follows.
// (The host's own tests show that a real start ignores the driver's exit code and reports a
// file it cannot start.)
TEST_F(FontDriverTest, APresentDriverRunsWithoutAWarning) {
  SetProgramDirectory(Utf8(dir_.path()));
  dir_.Write("vgacs.com", "");
  EXPECT_TRUE(FontDriverCheck());
  EXPECT_EQ(host_.Calls(), (std::vector<std::string>{"suspend", "start " + Utf8(dir_.path()) + "/vgacs.com", "resume"}));
  EXPECT_EQ(TrimmedRow(13), "");
}

TEST_F(FontDriverTest, ADriverThatCannotBeStartedGivesNoWarning) {
  SetProgramDirectory(Utf8(dir_.path()));
  dir_.Write("vgacs.com", "");
  host_.SetStartResult(StartResult::kOtherFailure);
  EXPECT_TRUE(FontDriverCheck());
  EXPECT_EQ(host_.Calls(), (std::vector<std::string>{"suspend", "start " + Utf8(dir_.path()) + "/vgacs.com", "resume"}));
  EXPECT_EQ(TrimmedRow(13), "");
}

// The driver is started from the program's own files only: one left in the folder the
// program is started in, which others may write to, is never run, and without the
// program's own the warning shows as for a missing driver.
TEST_F(FontDriverTest, OnlyTheProgramsOwnDriverIsStarted) {
  const std::filesystem::path bin = dir_.path() / "bin";
  const std::filesystem::path share = dir_.path() / "share" / "veldor";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(share);
  SetProgramDirectory(Utf8(bin));
  struct Case {
    const char* what;
    std::vector<std::filesystem::path> drivers;
    std::filesystem::path started;  // empty: none, and the warning
  };
  const Case cases[] = {
      {"planted in the current folder", {dir_.path()}, {}},
      {"planted beside the installed one", {dir_.path(), share}, share},
      {"beside the program before the installed one", {dir_.path(), bin, share}, bin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::filesystem::path& folder : {dir_.path(), bin, share}) {
      std::filesystem::remove(folder / "vgacs.com");
    }
    for (const std::filesystem::path& folder : c.drivers) std::ofstream(folder / "vgacs.com") << "";
    host_.ForgetCalls();
    if (c.started.empty()) Type("\n");  // the Enter the warning waits for
    const bool found = FontDriverCheck();
    EXPECT_EQ(found, !c.started.empty());
    if (found) {
      ASSERT_EQ(host_.Calls().size(), 3u);
      EXPECT_TRUE(std::filesystem::equivalent(PathOf(host_.Calls()[1].substr(6)), c.started / "vgacs.com"))
          << host_.Calls()[1];
    } else {
      EXPECT_EQ(host_.Calls(), std::vector<std::string>{});
    }
  }
}

// A host whose screen has the Czech letters (a browser, the Windows console) needs no
// driver: none is looked for or started, and no warning shows even with none there.
TEST_F(FontDriverTest, AHostWithTheLettersSkipsTheDriver) {
  host_.SetShowsCodePage(true);
  for (const bool present : {false, true}) {
    if (present) dir_.Write("vgacs.com", "");
    EXPECT_TRUE(FontDriverCheck());
    EXPECT_TRUE(host_.Calls().empty());
    EXPECT_EQ(TrimmedRow(13), "");
  }
}

}  // namespace
}  // namespace veldor
