/*
 * Three percentage calculators that share one course: open the dialog, ask for two positive
 * values, calculate, and write the values and the result on one row. Each answer is read as a Real
 * and asked again until IsPositive accepts it. The result comes from the values as typed; rounding
 * happens only when they are written.
 */
#include "arithmetic/percentages.h"

#include <string_view>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kPartHeading = " X% z A   X,A>0"_cp;
constexpr std::string_view kBaseHeading = " X% = A  100% = ?  X,A>0"_cp;
constexpr std::string_view kRateHeading = " 100% = A   X = ?%   X,A>0"_cp;
constexpr std::string_view kAskPercent = " Zadejte X (např.: 20.2) : "_cp;
constexpr std::string_view kAskAmount = " Zadejte A : "_cp;
constexpr std::string_view kAskWhole = " Zadejte A (např.: 202) : "_cp;
constexpr std::string_view kAskPart = " Zadejte X : "_cp;

// Every value is asked until it is greater than 0, so that no division by zero can follow.
bool IsPositive(Real value) { return value > Real(0.0); }

}  // namespace

void PercentPartCalc() {
  OpenCalculatorDialog();
  WriteLn(kPartHeading);
  const Real x = AskUntil(kAskPercent, ReadReal, IsPositive);
  const Real a = AskUntil(kAskAmount, ReadReal, IsPositive);
  // Dividing before multiplying keeps large amounts in range: 50 % of 1e38 goes through 1e36,
  // while a * x would reach 5e39.
  const Real result = a / Real(100) * x;
  Write(" "_cp);
  WriteFixed(x, 1, 2);
  Write("% z "_cp);
  WriteFixed(a, 1, 2);
  Write(" = "_cp);
  WriteFixed(result, 1, 3);
  FinishCalculatorDialog();
}

void PercentBaseCalc() {
  OpenCalculatorDialog();
  WriteLn(kBaseHeading);
  const Real x = AskUntil(kAskPercent, ReadReal, IsPositive);
  const Real a = AskUntil(kAskAmount, ReadReal, IsPositive);
  // With x = 20 and a = 30 this is 30 / 20 * 100 = 150.
  const Real result = a / x * Real(100);
  Write(" "_cp);
  WriteFixed(x, 1, 2);
  Write("% = "_cp);
  WriteFixed(a, 1, 2);
  Write("  100% = "_cp);
  WriteFixed(result, 1, 3);
  FinishCalculatorDialog();
}

void PercentRateCalc() {
  OpenCalculatorDialog();
  WriteLn(kRateHeading);
  // The whole is asked first here, unlike in the two calculators above, so the typed answers come
  // in the order A, X.
  const Real a = AskUntil(kAskWhole, ReadReal, IsPositive);
  const Real x = AskUntil(kAskPart, ReadReal, IsPositive);
  const Real result = x / a * Real(100);
  Write(" 100% = "_cp);
  WriteFixed(a, 1, 2);
  Write("    "_cp);
  WriteFixed(x, 1, 3);
  Write(" = "_cp);
  WriteFixed(result, 1, 3);
  Write("%"_cp);
  FinishCalculatorDialog();
}

}  // namespace veldor
