/*
 * Checks what RunTarget leaves behind after a target that faults and one that does not. Each test
 * types a key script, then runs DividingTarget, which can fault with one or two windows open. The
 * key returned, the window depth and the screen are then compared; FaultTexts checks the messages
 * alone.
 */
#include "dialog/run_target.h"

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "harness.h"
#include "platform/cp_text.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class RunTargetTest : public ScreenTest {};

// A calculator that divides two typed numbers, inside a dialog and an inner window.
void DividingTarget() {
  OpenCalculatorDialog(5, 11, 75, 15);
  Write(" a = "_cp);
  const Real a = ReadReal();
  OpenWindow(10, 3, 30, 4);
  Write(" b = "_cp);
  const Real b = ReadReal();
  WriteFixed(a / b, 1, 5);
  WaitKey();
  CloseWindow();
  FinishCalculatorDialog();
}

TEST_F(RunTargetTest, AFaultShowsItsBoxThenClosesTheTargetsWindows) {
  SetTextColor(kYellow);
  SetTextBackground(kGreen);
  const ScreenImage before = ScreenMemory();
  const std::uint8_t attr = TextAttr();
  // The faults strike at different depths: "1,5" is refused at the first read with only the dialog
  // open, while 1 / 0 and 1e30 / 1e-30 (1e60, beyond 1.7e38) fail with the inner window open too.
  // The last key of each script closes the box and must come back.
  const struct {
    const char* keys;
    const char* message;
    int last_key;
  } cases[] = {
      {"1\n0\n{Esc}", " Nelze dělit nulou", kKeyEsc},
      {"1,5\n{Tab}", " Chyba v zadání", kKeyTab},
      {"1e30\n1e-30\nq", " Výsledek je mimo rozsah", 'q'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(RunTarget(AsTarget(DividingTarget)), c.last_key);
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_TRUE(ScreenMemory() == before);
    EXPECT_EQ(TextAttr(), attr);
    EXPECT_FALSE(CursorVisible());
  }
}

TEST_F(RunTargetTest, TheBoxStandsOverTheDialog) {
  Type("1\n0\n");  // no key for the box: the script runs out while it waits
  // The exception leaves the box on the screen, so the rows below can be examined as the user
  // would see them.
  EXPECT_THROW(RunTarget(AsTarget(DividingTarget)), KeyScriptExhausted);
  EXPECT_NE(TrimmedRow(20).find(" Nelze dělit nulou"), std::string::npos);
  EXPECT_NE(TrimmedRow(11).find(" a = 1"), std::string::npos);  // the dialog is still under it
}

TEST_F(RunTargetTest, FaultTexts) {
  EXPECT_EQ(FaultText(Fault{kFaultFileMissing, "TABULKA"}), std::string(" Soubor TABULKA nenalezen"_cp));
  EXPECT_EQ(FaultText(Fault{kFaultInvalid, {}}), std::string(" Chyba v zadání"_cp));
  EXPECT_EQ(FaultText(Fault{kFaultBadNumber, {}}), std::string(" Chyba v zadání"_cp));
}

TEST_F(RunTargetTest, ATargetWithoutFaultIsLeftAlone) {
  // 6 / 3 raises no fault; x answers WaitKey and y the closing key of the dialog.
  Type("6\n3\nxy");
  EXPECT_EQ(RunTarget(AsTarget(DividingTarget)), kTargetDone);
  EXPECT_EQ(WindowDepth(), 0);
}

}  // namespace
}  // namespace veldor
