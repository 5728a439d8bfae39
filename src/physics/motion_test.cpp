/*
 * Types complete conversations into the three motion dialogs and checks the last prompt, the
 * result and the ways they end. The first line picks the quantity; a second question may follow
 * before the values, so the position of a number in the input depends on the dialog and the
 * letter. Free fall asks for gravity right after the quantity, which is why its inputs carry one
 * line more. The remaining cases cover rejected answers, faults, the key handed on to the menus
 * and the restored screen.
 */
#include "physics/motion.h"

#include "dialog_probe.h"
#include "golden_dialogs.h"

namespace veldor {
namespace {

class MotionTest : public DialogTest {};

// The time is asked before the distance or speed: 10 / 4 = 2.5 and 4 * 2.5 = 10. Signs are not
// checked, so a speed of -4 yields a negative time.
TEST_F(MotionTest, UniformMotion) {
  ExpectResultRows(UniformMotionCalc,
                   {
                       {"r\n4\n10\n", " Zadejte dráhu (m) : 10", " Rychlost je : 2.50000 m/s."},
                       {"R\n4\n10\n", " Zadejte dráhu (m) : 10", " Rychlost je : 2.50000 m/s."},
                       {"D\n4\n2.5\n", " Zadejte rychlost (m/s) : 2.5", " Dráha je : 10.00000 m."},
                       {"c\n10\n-4\n", " Zadejte rychlost (m/s) : -4", " Čas je : -2.50000 s."},
                   });
}

// The sub-question has its own letters: acceleration is found from v or s, time from r or d. From
// distance, 2 * 8 / 2² = 4 for the acceleration and the root of 2 * 8 / 4 = 2 for the time.
TEST_F(MotionTest, AcceleratedMotion) {
  ExpectResultRows(AcceleratedMotionCalc,
                   {
                       {"r\n3\n2\n", " Zadejte zrychlení (m/s2) : 2", " Rychlost je : 6.00000 m/s."},
                       {"d\n2\n4\n", " Zadejte zrychlení (m/s2) : 4", " Dráha je : 8.00000 m."},
                       {"Z\nv\n8\n2\n", " Zadejte čas (s) : 2", " Zrychlení je : 4.00000 m/s²."},
                       {"z\nS\n8\n2\n", " Zadejte čas (s) : 2", " Zrychlení je : 4.00000 m/s²."},
                       {"c\nr\n8\n4\n", " Zadejte zrychlení (m/s2) : 4", " Čas je : 2.00000 s."},
                       {"C\nd\n8\n4\n", " Zadejte zrychlení (m/s2) : 4", " Čas je : 2.00000 s."},
                   });
}

// Only z or y selects 10; "x" and an empty line fall back to 9.81 instead of being rejected. Over
// 2 s the two values give 4 * 5 = 20 and 4 * 4.905 = 19.62.
TEST_F(MotionTest, FreeFall) {
  ExpectResultRows(FreeFallCalc,
                   {
                       {"d\nz\n2\n", " Zadejte potřebný údaj - čas : 2", " Dráha je : 20.00000 m."},
                       {"d\np\n2\n", " Zadejte potřebný údaj - čas : 2", " Dráha je : 19.62000 m."},
                       {"d\nx\n2\n", " Zadejte potřebný údaj - čas : 2", " Dráha je : 19.62000 m."},
                       {"d\n\n2\n", " Zadejte potřebný údaj - čas : 2", " Dráha je : 19.62000 m."},
                       {"R\nY\n3\n", " Zadejte potřebný údaj - čas : 3", " Rychlost je : 30.00000 m/s."},
                       {"r\nP\n1\n", " Zadejte potřebný údaj - čas : 1", " Rychlost je : 9.81000 m/s."},
                       {"c\nz\nr\n30\n", " Zadejte rychlost (m/s) : 30", " Čas je : 3.00000 s."},
                       {"c\nz\nD\n20\n", " Zadejte dráhu (m) : 20", " Čas je : 2.00000 s."},
                   });
}

TEST_F(MotionTest, FreeFallAsksForGravityBeforeRejectingTheMainAnswer) {
  Type("x\nz\n");
  EXPECT_EQ(FaultMessage(FreeFallCalc), "Chyba v zadání");
}

// Free fall needs its own list because a gravity answer must follow even a bad quantity letter.
TEST_F(MotionTest, AnAnswerThatIsNotExactlyOneLetterIsRejected) {
  const std::vector<std::string> answers = {"\n", " r\n", "r \n", "rychlost\n", "x\n"};
  ExpectInputErrorBox(UniformMotionCalc, answers);
  ExpectInputErrorBox(AcceleratedMotionCalc, answers);
  ExpectInputErrorBox(FreeFallCalc, {"\np\n", " r\nz\n", "rychlost\nz\n"});
}

// A sub-answer that picks neither way computes nothing, so the dialog says the input was
// wrong instead of writing a result of 0.
TEST_F(MotionTest, AnUnknownSubAnswerIsRejectedWithoutAResult) {
  // "c" then "v" is rejected although "v" is valid after "z": the letters for speed differ between
  // the two sub-questions.
  ExpectInputErrorBox(AcceleratedMotionCalc, {"z\nq\n", "z\n\n", "c\nq\n", "c\nv\n"});
  ExpectInputErrorBox(FreeFallCalc, {"c\np\nq\n", "c\nz\ns\n"});
}

// A negative distance would need the square root of a negative number; this is reported as an
// input error, not as a division by zero. The inputs "1,5" end after one value because the comma
// is refused at once.
TEST_F(MotionTest, FaultsOfTheFormulasAndTheNumbers) {
  ExpectFaults({
      {UniformMotionCalc, "r\n0\n10\n", "Nelze dělit nulou"},
      {UniformMotionCalc, "c\n10\n0\n", "Nelze dělit nulou"},
      {UniformMotionCalc, "d\n1,5\n", "Chyba v zadání"},
      {UniformMotionCalc, "d\n1e30\n1e30\n", "Výsledek je mimo rozsah"},
      {AcceleratedMotionCalc, "z\nv\n8\n0\n", "Nelze dělit nulou"},
      {AcceleratedMotionCalc, "z\ns\n8\n0\n", "Nelze dělit nulou"},
      {AcceleratedMotionCalc, "c\nr\n8\n0\n", "Nelze dělit nulou"},
      {AcceleratedMotionCalc, "c\nd\n8\n0\n", "Nelze dělit nulou"},
      {AcceleratedMotionCalc, "c\nd\n-8\n4\n", "Chyba v zadání"},
      {FreeFallCalc, "c\np\nd\n-20\n", "Chyba v zadání"},
  });
}

TEST_F(MotionTest, TheKeyThatClosesTheBoxStaysForTheMenus) {
  ExpectBoxKeyKept({UniformMotionCalc, AcceleratedMotionCalc}, "x\n");
  // Covers a rejection by the sub-question, after the quantity letter itself was accepted.
  ExpectBoxKeyKept({AcceleratedMotionCalc}, "z\nq\n");
  ExpectBoxKeyKept({FreeFallCalc}, "x\np\n");
}

TEST_F(MotionTest, AKeyClosesTheDialogAfterAResult) {
  const std::string before = ScreenText();
  // The Esc at the end answers the wait after the result, so the calculator can be called directly
  // and returns by itself.
  Type("d\n4\n2.5\n{Esc}");
  UniformMotionCalc();
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_FALSE(CursorVisible());
  // Comparing the whole screen shows that closing the window puts back what it had covered.
  EXPECT_EQ(ScreenText(), before);
}

TEST_F(MotionTest, TheWindowsTexts) {
  ExpectGoldenDialogs(*this, {
                                 {UniformMotionCalc, "c\n10\n4\n", "uniform_motion"},
                                 {AcceleratedMotionCalc, "z\ns\n8\n2\n", "accelerated_motion"},
                                 {FreeFallCalc, "c\nz\nd\n20\n", "free_fall"},
                             });
}

}  // namespace
}  // namespace veldor
