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

// An extended key's two bytes are one code, apart from the letter its scan code is (Up's 72
// is "H"); a letter of the code page above 127 reads as its byte, not below 0.
TEST_F(KeysTest, AnExtendedKeyIsOneCodeApartFromEveryCharacter) {
  Type("H{Up}Č{F1}");
  EXPECT_EQ(ReadKeyCode(), 'H');
  EXPECT_EQ(ReadKeyCode(), kKeyUp);
  EXPECT_EQ(ReadKeyCode(), 0x80);
  EXPECT_EQ(ReadKeyCode(), ExtendedKey(scan::kF1));
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(KeysTest, TheClosingWaitTakesOnlyTheFirstHalfOfAnExtendedKey) {
  Type("{Up}");
  WaitKey();
  const KeyCode key = ReadKeyCode();
  EXPECT_EQ(key, scan::kUp);  // the scan code alone, which no menu reacts to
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
