#include "arithmetic/power_root.h"

#include <cstdint>

#include "arithmetic/root_search.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/keyboard_line.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kPowerHeading = " xⁿ - x : reálné číslo, ⁿ : celé číslo"_cp;
constexpr std::string_view kPowerAskX = " xⁿ - zadejte x : "_cp;
constexpr std::string_view kPowerAskN = " xⁿ - zadejte ⁿ : "_cp;
constexpr std::string_view kRootHeading = " ⁿ√x - x : realné číslo, ⁿ : 2,3,4,5,6"_cp;
constexpr std::string_view kRootAskX = " ⁿ√x - zadejte x : "_cp;
constexpr std::string_view kRootAskN = " ⁿ√x - zadejte ⁿ : "_cp;
constexpr std::string_view kRootAskDecimals = " Zadejte pocet des. mist max(4) : "_cp;
constexpr std::string_view kResult = " Výsledek je : "_cp;

// The exponent is a 16-bit value: a typed number beyond it is refused, not cut.
std::int16_t ReadExponent() {
  const std::int32_t value = ReadInteger();
  if (!FitsInt16(value)) ThrowFault(kFaultBadNumber);
  return static_cast<std::int16_t>(value);
}

// By repeated multiplication, as on paper, so that a power beyond the range of Real is
// fault 205 and one that falls below it becomes 0 (and then 1 ÷ 0 is fault 200).
Real Power(Real x, int n) {
  if (n == 0) return 1;
  Real result = x;
  const int times = n < 0 ? -n : n;
  for (int i = 2; i <= times; ++i) result *= x;
  return n < 0 ? Real(1) / result : result;
}

constexpr int kSquareRootDecimals = 5;

}  // namespace

void PowerCalc() {
  OpenCalculatorDialog(5, 11, 75, 14);
  WriteLn(kPowerHeading);
  const Real x = AskReal(kPowerAskX);
  Write(kPowerAskN);
  const int n = ReadExponent();
  const Real result = Power(x, n);
  Write(kResult);
  WriteFixed(result, 1, 20);
  FinishCalculatorDialog();
}

void RootCalc() {
  OpenCalculatorDialog(5, 11, 75, 14);
  WriteLn(kRootHeading);
  const Real x = AskReal(kRootAskX);
  const int n = AskInRange(kRootAskN, 2, 6);
  Real result;
  int decimals = kSquareRootDecimals;
  if (n == 2) {
    result = Sqrt(x);
  } else {
    decimals = AskInRange(kRootAskDecimals, 0, 4);
    result = SteppedRoot(x, n, decimals);
  }
  Write(kResult);
  WriteFixed(result, 1, decimals);
  FinishCalculatorDialog();
}

}  // namespace veldor
