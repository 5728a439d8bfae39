/*
 * Converts angles between whole degrees, radians, degrees-minutes-seconds and decimal degrees.
 * Each calculator opens its window, asks for a value, passes it to a conversion function and
 * writes the result. The conversion functions do no input or output of their own, so they can be
 * called without a window. Values that must end in 16 bits are checked before they are narrowed.
 */
#include "arithmetic/angle_conversions.h"

#include <string_view>

#include "arithmetic/integer_helpers.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/keyboard_line.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kAskDegrees = " Zadejte počet stupňů : "_cp;
constexpr std::string_view kAskRadians = " Zadejte počet radiánů : "_cp;
constexpr std::string_view kDmsHeading = " α = a°b'c\"  0 ≤ b,c ≤ 59"_cp;
constexpr std::string_view kAskDms = " Zadejte α - a b c (např.:20 4 12) : "_cp;
constexpr std::string_view kDecimalResult = " úhel α = "_cp;
constexpr std::string_view kAskAngle = " Zadejte úhel : "_cp;
constexpr std::string_view kDmsResult = " Úhel α = "_cp;

// Checks before the cast, so a value outside 16 bits raises a fault instead of turning into
// another number.
std::int16_t ToInt16(std::int32_t n) {
  if (!FitsInt16(n)) ThrowFault(kFaultOutOfRange);
  return static_cast<std::int16_t>(n);
}

}  // namespace

Real DmsToDegrees(std::int16_t a, std::int16_t b, std::int16_t c) {
  // Converting each part to Real first avoids integer division, which would make 4 / 60 zero.
  return Real(a) + Real(b) / Real(60) + Real(c) / Real(3600);
}

DmsAngle DegreesToDms(Real x) {
  // Working on the magnitude gives both signs the same minutes and seconds: 20.07 and −20.07 both
  // leave 0.07 × 3600 = 252 seconds, that is 4'12".
  const Real magnitude = Abs(x);
  const std::int32_t whole = Trunc(magnitude);
  const Real fraction = magnitude - Real(whole);
  // To the nearest second, an exact half down.
  const double scaled = (fraction * Real(3600)).value();
  std::int32_t n = static_cast<std::int32_t>(scaled);
  if (scaled - n > 0.5) ++n;
  DmsAngle angle;
  // A whole part of 0 cannot carry the sign, so a caller that shows the angle must take the sign
  // from x.
  angle.degrees = ToInt16(x < Real(0.0) ? -whole : whole);
  // Rounding can bring n to 3600: 20.99999 leaves 3599.964 seconds, which round up to 3600 and are
  // held at 59'59".
  angle.minutes = static_cast<std::int16_t>(n < 3600 ? n / 60 : 59);
  angle.seconds = static_cast<std::int16_t>(n < 3600 ? n % 60 : 59);
  return angle;
}

void DegreesToPiFraction(std::int16_t d, std::int32_t& numerator, std::int32_t& denominator,
                         Real& radians) {
  const Terms reduced = ReduceTerms(d, 180);
  // Dividing d and 180 by common divisors keeps both within 16 bits.
  numerator = static_cast<std::int32_t>(reduced.num);
  denominator = static_cast<std::int32_t>(reduced.den);
  // Uses the reduced pair, so 100° is 5 × 3.1415 / 9 = 1.745278.
  radians = Real(numerator) * Real(kAnglePi) / Real(denominator);
}

std::int16_t RadiansToWholeDegrees(Real r) { return ToInt16(Trunc(r / Real(kAnglePi) * Real(180))); }

void DegreesToRadiansCalc() {
  OpenCalculatorDialog(5, 12, 75, 14);
  const std::int32_t d = AskInteger(kAskDegrees);
  if (!FitsInt16(d)) ThrowFault(kFaultBadNumber);  // the degrees are kept in 16 bits
  std::int32_t numerator, denominator;
  Real radians;
  DegreesToPiFraction(static_cast<std::int16_t>(d), numerator, denominator, radians);
  Write(" "_cp);
  WriteInteger(d);
  Write("° = "_cp);
  WriteInteger(numerator);
  Write("π/"_cp);
  WriteInteger(denominator);
  Write(" = "_cp);
  WriteFixed(radians, 1, 6);
  Write(" rad"_cp);
  FinishCalculatorDialog();
}

void RadiansToDegreesCalc() {
  OpenCalculatorDialog(5, 12, 75, 14);
  const Real r = AskReal(kAskRadians);
  // Converted before anything of the result is written, so a fault leaves no half-written row.
  const std::int16_t degrees = RadiansToWholeDegrees(r);
  Write(" "_cp);
  WriteFixed(r, 1, 6);
  Write(" rad = "_cp);
  WriteInteger(degrees);
  Write("°"_cp);
  FinishCalculatorDialog();
}

void DmsToDecimalCalc() {
  // Starts one row higher than the other three windows to make room for the heading.
  OpenCalculatorDialog(5, 11, 75, 14);
  WriteLn(kDmsHeading);
  KeyboardLine line;
  const DmsAngle angle = AskDmsAngle(line, kAskDms, RestOfLine::kDiscard);
  Write(kDecimalResult);
  WriteFixed(DmsToDegrees(angle.degrees, angle.minutes, angle.seconds), 1, 5);
  Write("°"_cp);
  FinishCalculatorDialog();
}

void DecimalToDmsCalc() {
  OpenCalculatorDialog(5, 12, 75, 14);
  const Real x = AskReal(kAskAngle);
  const DmsAngle angle = DegreesToDms(x);
  Write(kDmsResult);
  // The sign stands in front of the degrees also when they are 0 (−0.5 is −0°30'0").
  if (x < Real(0.0)) Write("-"_cp);
  // The negation is done in int, so even −32768 has a positive counterpart to write.
  WriteDms(angle.degrees < 0 ? -angle.degrees : angle.degrees, angle.minutes, angle.seconds);
  FinishCalculatorDialog();
}

}  // namespace veldor
