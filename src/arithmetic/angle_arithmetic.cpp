/*
 * Adds or subtracts two angles, and names the type of a single angle. AngleSumCalc reads both
 * angles through one shared KeyboardLine, hands them to AngleArithmetic and writes the whole
 * equation on one row. AngleTypesCalc reads one angle and walks kAngleTypes until a condition
 * holds. Both rely on AskDmsAngle to deliver minutes and seconds in 0…59, which the carry and
 * borrow steps need.
 */
#include "arithmetic/angle_arithmetic.h"

#include <array>
#include <string>
#include <string_view>

#include "arithmetic/angle_io.h"
#include "dialog/keyboard_line.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kAskAlpha = " Zadejte α - a b c (např.:20 4 12) : "_cp;
constexpr std::string_view kAskBeta = " Zadejte ß - x y z (např.:3 0 52) : "_cp;
constexpr std::string_view kTypesHeading = " α = a°b'c\"   0 ≤ b,c ≤ 59"_cp;

// Pairs a condition with the text to show. The lambdas in the table capture nothing, so they
// convert to plain function pointers and the table can be constexpr.
struct AngleType {
  bool (*holds)(int a, int b, int c);
  std::string_view text;
};

// The conditions exclude each other; an angle that none holds for (above 180°, or
// negative) gets no text.
constexpr std::array<AngleType, 5> kAngleTypes = {{
    {[](int a, int b, int c) { return a == 90 && b == 0 && c == 0; }, " Pravý úhel"_cp},
    {[](int a, int b, int c) { return (a > 90 && a < 180) || (a == 90 && (b != 0 || c != 0)); },
     " Tupý úhel"_cp},
    {[](int a, int b, int c) { return a == 180 && b == 0 && c == 0; }, " Přímý úhel"_cp},
    {[](int a, int b, int c) { return (a > 0 && a < 90) || (a == 0 && (b != 0 || c != 0)); },
     " Ostrý úhel"_cp},
    {[](int a, int b, int c) { return a == 0 && b == 0 && c == 0; }, " Není úhel"_cp},
}};

}  // namespace

void AngleArithmetic(std::int16_t a1, std::int16_t b1, std::int16_t c1, char operation,
                     std::int16_t a2, std::int16_t b2, std::int16_t c2, std::int16_t& d,
                     std::int16_t& m, std::int16_t& s) {
  // 32-bit working values hold the sum of two 16-bit degrees before the range check, for example
  // 30000 + 30000 = 60000.
  std::int32_t deg = 0, min = 0, sec = 0;
  if (operation == '+') {
    deg = a1 + a2;
    min = b1 + b2;
    sec = c1 + c2;
    // Seconds go before minutes because their carry can fill the minutes: 10°59'59" + 0°0'1" gives
    // 60 seconds, then 60 minutes, then 11°0'0".
    if (sec > 59) {
      min += sec / 60;
      sec %= 60;
    }
    if (min > 59) {
      deg += min / 60;
      min %= 60;
    }
  } else if (operation == '-') {
    deg = a1 - a2;
    min = b1 - b2;
    sec = c1 - c2;
    // With inputs in 0…59 one borrow is enough for each place. 20°4'12" − 3°0'52" has −40 seconds,
    // which become 20 while the minutes drop from 4 to 3.
    if (sec < 0) {
      min -= 1;
      sec += 60;
    }
    if (min < 0) {
      deg -= 1;
      min += 60;
    }
  }
  // The check follows the carries because a carry can itself push the degrees past 32767. The
  // results are assigned after it.
  if (!FitsInt16(deg)) ThrowFault(kFaultOutOfRange);
  d = static_cast<std::int16_t>(deg);
  m = static_cast<std::int16_t>(min);
  s = static_cast<std::int16_t>(sec);
}

void AngleSumCalc(char operation) {
  const std::string op(1, operation);
  OpenCalculatorDialog();
  Write(" α "_cp);
  Write(op);
  WriteLn(" ß   α = a°b'c\"  ß = x°y'z\"   0 ≤ y,z,b,c ≤ 59"_cp);
  // Numbers typed after the first angle on its line answer the second question.
  KeyboardLine line;
  const DmsAngle alpha = AskDmsAngle(line, kAskAlpha, RestOfLine::kKeep);
  const DmsAngle beta = AskDmsAngle(line, kAskBeta, RestOfLine::kDiscard);
  // Left unset here: AngleArithmetic assigns all three whenever it returns.
  std::int16_t d, m, s;
  AngleArithmetic(alpha.degrees, alpha.minutes, alpha.seconds, operation, beta.degrees,
                  beta.minutes, beta.seconds, d, m, s);
  if (WhereX() > 1) WriteLn();  // the second question took its numbers from the first line
  Write(" "_cp);
  WriteDms(alpha.degrees, alpha.minutes, alpha.seconds);
  Write(" "_cp);
  Write(op);
  Write(" "_cp);
  WriteDms(beta.degrees, beta.minutes, beta.seconds);
  Write(" = "_cp);
  WriteDms(d, m, s);
  FinishCalculatorDialog();
}

void AngleTypesCalc() {
  OpenCalculatorDialog();
  WriteLn(kTypesHeading);
  KeyboardLine line;
  const DmsAngle angle = AskDmsAngle(line, kAskAlpha, RestOfLine::kDiscard);
  for (const AngleType& type : kAngleTypes) {
    if (type.holds(angle.degrees, angle.minutes, angle.seconds)) {
      Write(type.text);
      break;
    }
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
