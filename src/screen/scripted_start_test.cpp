#include "screen/scripted_start.h"

#include "harness.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/line_input.h"
#include "platform/speaker.h"
#include "screen/tones.h"
#include "screen/window_stack.h"
#include "temp_directory.h"

namespace veldor {
namespace {

class ScriptedStartTest : public ScreenTest {};

// A run that leaves every kind of state behind: screen, window, colours, a typed line, a
// tone still on, the sound switched on.
TEST_F(ScriptedStartTest, PutsEveryLayerBackAsAtTheStart) {
  SetTextColor(14);
  SetTextBackground(1);
  OpenWindow(5, 11, 75, 15);
  Write("text");
  CursorOff();
  Type("abc\n");
  ReadLine();
  EnableSound(true);
  SpeakerOn(440);
  const int bells = BellCount();

  StartScripted(host_);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(ScreenText(), std::string(25, '\n'));
  EXPECT_EQ(Attr(40, 12), 0x07);
  EXPECT_EQ(TextAttr(), 0x07);
  EXPECT_TRUE(CursorVisible());
  EXPECT_EQ(CursorScreenColumn(), 1);
  EXPECT_EQ(CursorScreenRow(), 1);
  EXPECT_FALSE(SoundEnabled());
  Type("{^F}\n");
  EXPECT_EQ(ReadLine(), "");  // no previous line to bring back
  // The tone that was on is forgotten: the next one rings the bell. The count goes on.
  EXPECT_EQ(BellCount(), bells);
  SpeakerOn(440);
  EXPECT_EQ(BellCount(), bells + 1);
  SpeakerOff();
}

TEST_F(ScriptedStartTest, KeepsWhereTheProgramLies) {
  TempDirectory program;
  program.Write("EULA", "text");
  TempDirectory empty;  // the current directory, with nothing in it
  SetProgramDirectory(Utf8(program.path()));
  StartScripted(host_);
  EXPECT_TRUE(FindDataFile("EULA").has_value());
}

}  // namespace
}  // namespace veldor
