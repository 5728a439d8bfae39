/*
 * Checks the four angle conversion calculators from typed keys to the text in their windows, and
 * the fault messages for input or results they refuse. The conversion functions are exercised
 * through the calculators, not called directly. Expected values follow from π = 3.1415, so a
 * change of that constant changes the radian results here.
 */
#include "arithmetic/angle_conversions.h"

#include <string>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class AngleConversionsTest : public DialogTest {};

// The cases include both ends of the 16-bit range. 32767 shares no divisor with 180 and stays
// unreduced, while −32768 divides by 4 to −8192/45 and keeps its sign in the numerator.
TEST_F(AngleConversionsTest, DegreesToAMultipleOfPiAndRadians) {
  const struct {
    const char* keys;
    const char* result;
  } cases[] = {
      {"90\n", " 90° = 1π/2 = 1.570750 rad"},      {"180\n", " 180° = 1π/1 = 3.141500 rad"},
      {"0\n", " 0° = 0π/1 = 0.000000 rad"},        {"45\n", " 45° = 1π/4 = 0.785375 rad"},
      {"360\n", " 360° = 2π/1 = 6.283000 rad"},    {"-90\n", " -90° = -1π/2 = -1.570750 rad"},
      {"100\n", " 100° = 5π/9 = 1.745278 rad"},    {"7\n", " 7° = 7π/180 = 0.122169 rad"},
      {"-180\n", " -180° = -1π/1 = -3.141500 rad"},
      {"32767\n", " 32767° = 32767π/180 = 571.875169 rad"},
      {"-32768\n", " -32768° = -8192π/45 = -571.892622 rad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(DegreesToRadiansCalc);
    // The screen shows the answer without the Enter that ended it, so the last character of the
    // keys is cut off.
    EXPECT_EQ(DialogRow(12), std::string(" Zadejte počet stupňů : ") + std::string(c.keys, std::string(c.keys).size() - 1));
    EXPECT_EQ(DialogRow(13), c.result);
    CloseWindowsTo(0);
  }
}

// 1.5708 gives about 90.003 and 1.57 about 89.96, so they fall on different whole degrees. For −1
// the cut is toward zero: −57.3 becomes −57.
TEST_F(AngleConversionsTest, RadiansToWholeDegrees) {
  const struct {
    const char* keys;
    const char* result;
  } cases[] = {
      {"3.1415\n", " 3.141500 rad = 180°"},
      {"1.5708\n", " 1.570800 rad = 90°"},
      {"1.57\n", " 1.570000 rad = 89°"},  // truncated, not rounded
      {"1\n", " 1.000000 rad = 57°"},
      {"-1\n", " -1.000000 rad = -57°"},
      {"0\n", " 0.000000 rad = 0°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(RadiansToDegreesCalc);
    EXPECT_EQ(DialogRow(13), c.result);
    CloseWindowsTo(0);
  }
}

// −20 4 12 gives −19.93 because the minutes and seconds are added to −20. In the last case each
// refused answer breaks a different limit: minutes, seconds, then degrees.
TEST_F(AngleConversionsTest, DmsToDecimal) {
  const struct {
    const char* keys;
    int row;
    const char* result;
  } cases[] = {
      {"20 4 12\n", 13, " úhel α = 20.07000°"},
      {"0 30 0\n", 13, " úhel α = 0.50000°"},
      {"-20 4 12\n", 13, " úhel α = -19.93000°"},
      {"20\n4\n12\n", 13, " úhel α = 20.07000°"},
      {"10 60 0\n10 59 60\n40000 0 0\n10 30 0\n", 14, " úhel α = 10.50000°"},  // asked again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(DmsToDecimalCalc);
    EXPECT_EQ(LastDialogRow(11, 14), c.result);
    CloseWindowsTo(0);
  }
  // The heading is checked with a single question, since repeated questions scroll this four-row
  // window.
  Type("1 0 0\n");
  RunToWait(DmsToDecimalCalc);
  EXPECT_EQ(DialogRow(11), " α = a°b'c\"  0 ≤ b,c ≤ 59");
}

// 20.08 leaves 288 seconds, or 4'48". 20.99999 must not become 21°, −0.5 must keep its sign
// although its degrees are 0, and 32767.5 still fits because the fraction is split off first.
TEST_F(AngleConversionsTest, DecimalToDms) {
  const struct {
    const char* keys;
    const char* result;
  } cases[] = {
      {"20.07\n", " Úhel α = 20°4'12\""},    {"20.08\n", " Úhel α = 20°4'48\""},
      {"0.5\n", " Úhel α = 0°30'0\""},       {"12.7\n", " Úhel α = 12°42'0\""},
      {"45\n", " Úhel α = 45°0'0\""},        {"20.99999\n", " Úhel α = 20°59'59\""},
      {"-20.07\n", " Úhel α = -20°4'12\""},  {"-0.5\n", " Úhel α = -0°30'0\""},
      {"32767.5\n", " Úhel α = 32767°30'0\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(DecimalToDmsCalc);
    EXPECT_EQ(DialogRow(13), c.result);
    CloseWindowsTo(0);
  }
}

// The input message covers malformed text, such as a decimal comma, and also numbers too large at
// the reading or truncating step. The range message appears when the truncated degrees fit 32 bits
// but not 16.
TEST_F(AngleConversionsTest, Faults) {
  ExpectFaults({
      {RadiansToDegreesCalc, "1,5\n", "Chyba v zadání"},
      {RadiansToDegreesCalc, "1000\n", "Výsledek je mimo rozsah"},  // 57276° leaves 16 bits
      {RadiansToDegreesCalc, "1e9\n", "Chyba v zadání"},            // beyond 32 bits: 207
      {DecimalToDmsCalc, "40000\n", "Výsledek je mimo rozsah"},
      {DecimalToDmsCalc, "1e20\n", "Chyba v zadání"},
      {DmsToDecimalCalc, "1 2 3x\n", "Chyba v zadání"},
      {DegreesToRadiansCalc, "32768\n", "Chyba v zadání"},  // does not fit 16 bits
      {DegreesToRadiansCalc, "9.5\n", "Chyba v zadání"},
  });
}

}  // namespace
}  // namespace veldor
