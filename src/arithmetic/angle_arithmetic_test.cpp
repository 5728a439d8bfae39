/*
 * Runs the two angle calculators on typed keys and compares the rows they leave on the screen.
 * Type supplies the keys, RunToWait runs the calculator up to its wait, and the row readers fetch
 * the text. Because the window is still open at that wait, the loops over results close it before
 * the next case. Expected rows depend on how many questions were asked, since each prompt takes a
 * row.
 */
#include "arithmetic/angle_arithmetic.h"

#include <functional>
#include <string>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class AngleArithmeticTest : public ScreenTest {};

// The cases cover a carry through both places, a sum above 360° and borrows below zero. In the
// last one the blank line is skipped and 1, 2, 3 are gathered from two lines: −6 degrees, −2
// minutes, −3 seconds become −7°57'57" after two borrows.
TEST_F(AngleArithmeticTest, SumsAndDifferences) {
  const struct {
    char operation;
    const char* keys;
    const char* result;
  } cases[] = {
      {'+', "20 4 12\n3 0 52\n", " 20°4'12\" + 3°0'52\" = 23°5'4\""},
      {'+', "10 59 59\n0 0 1\n", " 10°59'59\" + 0°0'1\" = 11°0'0\""},
      {'+', "350 0 0\n20 0 0\n", " 350°0'0\" + 20°0'0\" = 370°0'0\""},
      {'+', "0 59 59\n0 59 59\n", " 0°59'59\" + 0°59'59\" = 1°59'58\""},
      {'-', "20 4 12\n3 0 52\n", " 20°4'12\" - 3°0'52\" = 17°3'20\""},
      {'-', "10 0 0\n0 0 1\n", " 10°0'0\" - 0°0'1\" = 9°59'59\""},
      {'-', "10 0 0\n20 30 0\n", " 10°0'0\" - 20°30'0\" = -11°30'0\""},
      {'-', "-5 0 0\n\n1\n2 3\n", " -5°0'0\" - 1°2'3\" = -7°57'57\""},  // numbers over lines
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait([&] { AngleSumCalc(c.operation); });
    EXPECT_EQ(LastDialogRow(), c.result);
    CloseWindowsTo(0);
  }
}

// Two simple angles are typed just to bring the calculator to its wait; the heading is on the
// first row of the window.
TEST_F(AngleArithmeticTest, HeadingsShowTheOperation) {
  Type("1 0 0\n1 0 0\n");
  RunToWait([] { AngleSumCalc('+'); });
  EXPECT_EQ(DialogRow(11), " α + ß   α = a°b'c\"  ß = x°y'z\"   0 ≤ y,z,b,c ≤ 59");
  CloseWindowsTo(0);
  Type("1 0 0\n1 0 0\n");
  RunToWait([] { AngleSumCalc('-'); });
  EXPECT_EQ(DialogRow(11), " α - ß   α = a°b'c\"  ß = x°y'z\"   0 ≤ y,z,b,c ≤ 59");
}

// Six numbers on one line serve both questions. The second prompt leaves the cursor in mid-row, so
// the calculator has to end that row before the result can stand alone on row 14.
TEST_F(AngleArithmeticTest, BothAnglesOnTheFirstLine) {
  Type("20 4 12 3 0 52\n");
  RunToWait([] { AngleSumCalc('+'); });
  EXPECT_EQ(DialogRow(12), " Zadejte α - a b c (např.:20 4 12) : 20 4 12 3 0 52");
  EXPECT_EQ(DialogRow(13), " Zadejte ß - x y z (např.:3 0 52) :");  // written, but no wait
  EXPECT_EQ(DialogRow(14), " 20°4'12\" + 3°0'52\" = 23°5'4\"");
  EXPECT_EQ(KeysLeft(), 0u);
}

// 60 minutes rejects the first answer and the kept 2 0 0 replaces it. 60 seconds rejects the
// second, and 9 9 9 is dropped, so 0 0 1 is the angle added.
TEST_F(AngleArithmeticTest, MinutesSecondsOutsideTheirRangeAreAskedAgain) {
  // The rest of the first question's line answers its repetition; the second question
  // discards the rest of its line each time.
  Type("1 60 0 2 0 0\n0 0 60 9 9 9\n0 0 1\n");
  RunToWait([] { AngleSumCalc('+'); });
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(LastDialogRow(), " 2°0'0\" + 0°0'1\" = 2°0'1\"");
}

// 40000 is read whole as a 32-bit number and refused, so 30000 becomes the first angle instead of
// a wrapped value.
TEST_F(AngleArithmeticTest, DegreesBeyondSixteenBitsAreAskedAgain) {
  Type("40000 0 0\n30000 0 0\n1 0 0\n");
  RunToWait([] { AngleSumCalc('-'); });
  EXPECT_EQ(LastDialogRow(), " 30000°0'0\" - 1°0'0\" = 29999°0'0\"");
}

TEST_F(AngleArithmeticTest, Faults) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"1 2 x\n", "Chyba v zadání"},
      {"30000 0 0\n30000 0 0\n", "Výsledek je mimo rozsah"},  // 60000° does not fit 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(FaultMessage([] { AngleSumCalc('+'); }), c.message);
  }
}

// The angles sit on both sides of the limits: one second above 90° is already obtuse, and one
// second above 180° has no type. Row 13 follows the heading and one question, and stays empty when
// no condition holds.
TEST_F(AngleArithmeticTest, AngleTypes) {
  const struct {
    const char* keys;
    const char* text;
  } cases[] = {
      {"90 0 0\n", " Pravý úhel"},  {"90 0 1\n", " Tupý úhel"},   {"179 59 59\n", " Tupý úhel"},
      {"180 0 0\n", " Přímý úhel"}, {"0 0 1\n", " Ostrý úhel"},   {"89 59 59\n", " Ostrý úhel"},
      {"0 0 0\n", " Není úhel"},    {"180 0 1\n", ""},            {"200 0 0\n", ""},
      {"-5 0 0\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(AngleTypesCalc);
    EXPECT_EQ(DialogRow(11), " α = a°b'c\"   0 ≤ b,c ≤ 59");
    EXPECT_EQ(DialogRow(13), c.text);
    CloseWindowsTo(0);
  }
}

// 60 seconds rejects the first answer. Had the following 90 0 0 been kept, the result would be a
// right angle; the repeated question also moves the result down to row 14.
TEST_F(AngleArithmeticTest, AngleTypesAsksAgainAndDiscardsTheRestOfTheLine) {
  Type("90 0 60 90 0 0\n180 0 0\n");
  RunToWait(AngleTypesCalc);
  EXPECT_EQ(DialogRow(13), " Zadejte α - a b c (např.:20 4 12) : 180 0 0");
  EXPECT_EQ(DialogRow(14), " Přímý úhel");
}

}  // namespace
}  // namespace veldor
