#include "screen/keys.h"

#include <vector>

#include "harness.h"
#include "platform/scripted_host.h"
#include "platform/console.h"
#include "platform/speaker.h"
#include "screen/tones.h"

namespace veldor {
namespace {

class KeysTest : public ScreenTest {};

TEST_F(KeysTest, KeyCodes) {
  const std::pair<const char*, int> cases[] = {
      {"\n", 13},         {"{Esc}", 27},     {"{Tab}", 9},      {"{Up}", 328},  {"{Down}", 336},
      {"{PgUp}", 329},    {"{PgDn}", 337},   {"{Left}", 331},   {"{Right}", 333}, {"a", 'a'},
      {"Č", 0x80},        {"{F1}", 256 + 59},
  };
  for (const auto& [keys, code] : cases) {
    SCOPED_TRACE(keys);
    Type(keys);
    const KeyCode key = ReadKeyCode();
    EXPECT_EQ(key, code);
    EXPECT_EQ(KeysLeft(), 0u);
  }
}

TEST_F(KeysTest, TheClosingWaitTakesOnlyTheFirstHalfOfAnExtendedKey) {
  Type("{Up}");
  WaitKey();
  const KeyCode key = ReadKeyCode();
  EXPECT_EQ(key, 72);  // the scan code alone, which no menu reacts to
}

TEST_F(KeysTest, CtrlBreakWritesCaretCAndEndsWith255) {
  Type("{^C}");
  try {
    ReadKeyCode();
    FAIL() << "Ctrl-C did not end the program";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.code, 255);
  }
  EXPECT_EQ(TrimmedRow(1), "^C");
  EXPECT_EQ(CursorScreenRow(), 2);
}

TEST_F(KeysTest, AlarmTonesRingOneBellAndNoneWhenSoundIsOff) {
  const int before = BellCount();
  AlarmTones();
  EXPECT_EQ(BellCount(), before);
  EnableSound(true);
  AlarmTones();
  EXPECT_EQ(BellCount(), before + 1);
}

// A host with a speaker of its own plays each tone at its frequency, and rings no bell.
TEST_F(KeysTest, AHostWithASpeakerPlaysEveryAlarmTone) {
  struct SpeakerHost final : ScriptedHost {
    void RingBell() override { played.push_back(-1); }
    void Sleep(int milliseconds) override { played.push_back(milliseconds); }
    bool PlaysTones() const override { return true; }
    void ToneOn(int frequency) override { played.push_back(frequency); }
    void ToneOff() override { played.push_back(0); }
    std::vector<int> played;  // frequencies, the waits, 0 for a tone's end, -1 for the bell
  } speaker;
  UseHost(&speaker);
  EnableSound(true);
  AlarmTones();
  UseHost(&host_);
  EXPECT_EQ(speaker.played, (std::vector<int>{1000, 30, 0, 1200, 30, 0, 1400, 30, 0, 1600, 30, 0,
                                              1800, 30, 0}));
}

}  // namespace
}  // namespace veldor
