/*
 * Reads a whole number and a base from 2 to 16, then writes the number, the base and the converted
 * digits on one row.
 */
#include "arithmetic/number_bases.h"

#include <algorithm>
#include <string_view>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/keyboard_line.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kHeading = " Převod čísla dekadického do jiné číselné soustavy"_cp;
constexpr std::string_view kAskNumber = " Zadejte číslo (dekadická s.) : "_cp;
constexpr std::string_view kAskBase = " Zadejte základ nové číselné soustavy 2-16 : "_cp;
constexpr std::string_view kDigits = "0123456789ABCDEF";

}  // namespace

std::string DigitsInBase(std::int16_t n, int base) {
  // Held in 32 bits because the magnitude of -32768 does not fit in 16.
  std::int32_t rest = n < 0 ? -static_cast<std::int32_t>(n) : n;
  std::string digits;
  // Remainders come lowest digit first: 35 in base 16 gives 3, then 2, and the reversal makes
  // "23". The body runs once even for 0, which gives "0". The sign is appended last so that the
  // reversal puts it in front.
  do {
    digits += kDigits[rest % base];
    rest /= base;
  } while (rest != 0);
  if (n < 0) digits += '-';
  std::reverse(digits.begin(), digits.end());
  return digits;
}

void BaseConversionCalc() {
  OpenCalculatorDialog();
  WriteLn(kHeading);
  const std::int32_t n = AskInteger(kAskNumber);
  // Refusing here also keeps the later cast to 16 bits from changing the value.
  if (!FitsInt16(n)) ThrowFault(kFaultBadNumber);  // the number is kept in 16 bits
  const std::int32_t base = AskInRange(kAskBase, 2, 16);
  Write(" "_cp);
  WriteInteger(n);
  Write("("_cp);
  WriteInteger(base);
  Write(") = "_cp);
  Write(DigitsInBase(static_cast<std::int16_t>(n), base));
  FinishCalculatorDialog();
}

}  // namespace veldor
