#include "arithmetic/long_division.h"

#include <cstdint>
#include <limits>
#include <string>

#include "arithmetic/digit_lists.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/number_text.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/keys.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kAskDividend = " Zadejte dělenec (1.číslo) : "_cp;
constexpr std::string_view kDividendNegative = " Dělenec musí být nezáporný"_cp;
constexpr std::string_view kAskDivisor = " Zadejte dělitel (2.číslo) : "_cp;
constexpr std::string_view kDivisorNotPositive = " Dělitel musí být kladný"_cp;
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// A number right-aligned in a field of the given width.
void WriteInField(std::int64_t value, int width) {
  const std::string text = FormatInteger(value);
  if (static_cast<int>(text.size()) < width) Write(std::string(width - text.size(), ' '));
  Write(text);
}

// A digit counted from the left (1 = the most significant).
int FromLeft(const SplitNumber& n, int position) { return n.digits[n.count - position + 1]; }

void WriteWorkedDivision(std::int32_t dividend, std::int32_t divisor) {
  const std::int32_t quotient = dividend / divisor;
  const std::int32_t remainder = dividend % divisor;
  WriteLn(" " + FormatInteger(dividend) + " : " + FormatInteger(divisor) + " = " + FormatInteger(quotient) +
          " (" + FormatInteger(remainder) + ")");
  const SplitNumber d = SplitDigits(dividend);
  const SplitNumber q = SplitDigits(quotient);
  const int nD = d.count;
  const int nd = SplitDigits(divisor).count;
  const int k = q.count;
  // The first partial dividend takes as many digits of the dividend as the divisor has, or
  // one more when those are too few to hold the divisor.
  const int w = k == nD - nd ? nd + 1 : nd;
  std::int64_t partial = DigitsValue(d.digits, nD, nD - w + 1);
  for (int i = 1; i <= k - 1; ++i) {
    partial = (partial - std::int64_t{FromLeft(q, i)} * divisor) * 10 + FromLeft(d, w + i);
    Write(" ");
    WriteInField(partial, w + i);
    WriteLn();
  }
  Write(" ");
  WriteInField(remainder, nD);
  WriteLn();
}

}  // namespace

void LongDivisionCalc() {
  OpenCalculatorDialog();
  // Each refusal is explained on its own line.
  const std::int32_t dividend = AskInRange(kAskDividend, 0, kLargest, kDividendNegative);
  const std::int32_t divisor = AskInRange(kAskDivisor, 1, kLargest, kDivisorNotPositive);
  ClearWindow();
  CloseWindow();
  OpenWindow(20, 9, 60, 17);
  if (dividend < divisor) {
    WriteLn(" " + FormatInteger(dividend) + " : " + FormatInteger(divisor) + " = 0 (" + FormatInteger(dividend) +
            ")");
    WriteLn(" " + FormatInteger(dividend));
  } else {
    WriteWorkedDivision(dividend, divisor);
  }
  CursorOff();
  FinishCalculatorDialog();
}

}  // namespace veldor
