#include "shell/startup.h"

#include <string>
#include <vector>

#include "harness.h"
#include "platform/files.h"
#include "platform/speaker.h"
#include "scripted_host.h"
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
    ForgetHostCalls();
    SetStartResult(StartResult::kRan);
    SetShowsCodePage(false);
  }

  void TearDown() override {
    SetShowsCodePage(false);
    ScreenTest::TearDown();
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
  EXPECT_TRUE(HostCalls().empty()) << "nothing is started";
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

// A driver found in the current directory is started with the screen handed to it; whether
// it ran or could not be started, no warning follows. (The host's own tests show that a
// real start ignores the driver's exit code and reports a file it cannot start.)
TEST_F(FontDriverTest, APresentDriverRunsWithoutAWarning) {
  dir_.Write("vgacs.com", "");
  EXPECT_TRUE(FontDriverCheck());
  EXPECT_EQ(HostCalls(), (std::vector<std::string>{"suspend", "start ./vgacs.com", "resume"}));
  EXPECT_EQ(TrimmedRow(13), "");
}

TEST_F(FontDriverTest, ADriverThatCannotBeStartedGivesNoWarning) {
  dir_.Write("vgacs.com", "");
  SetStartResult(StartResult::kOtherFailure);
  EXPECT_TRUE(FontDriverCheck());
  EXPECT_EQ(HostCalls(), (std::vector<std::string>{"suspend", "start ./vgacs.com", "resume"}));
  EXPECT_EQ(TrimmedRow(13), "");
}

// A host whose screen has the Czech letters (a browser, the Windows console) needs no
// driver: none is looked for or started, and no warning shows even with none there.
TEST_F(FontDriverTest, AHostWithTheLettersSkipsTheDriver) {
  SetShowsCodePage(true);
  for (const bool present : {false, true}) {
    if (present) dir_.Write("vgacs.com", "");
    EXPECT_TRUE(FontDriverCheck());
    EXPECT_TRUE(HostCalls().empty());
    EXPECT_EQ(TrimmedRow(13), "");
  }
}

}  // namespace
}  // namespace veldor
