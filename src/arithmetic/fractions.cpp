#include "arithmetic/fractions.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "arithmetic/fraction_drawing.h"
#include "arithmetic/integer_helpers.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/number_text.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kAskA = " Zadejte A : "_cp;
constexpr std::string_view kAskB = " Zadejte B : "_cp;
constexpr std::string_view kAskC = " Zadejte C : "_cp;
constexpr std::string_view kAskD = " Zadejte D : "_cp;
constexpr std::string_view kZeroA = " A se nesmí rovnat nule!"_cp;
constexpr std::string_view kZeroB = " B se nesmí rovnat nule!"_cp;
constexpr std::string_view kZeroD = " D se nesmí rovnat nule!"_cp;
constexpr std::string_view kEquals = " = "_cp;

constexpr std::string_view kReduceHeading = " A,B : přirozená čísla  B>0, A<0"_cp;
constexpr std::string_view kArithmeticHeading = " A,B,C,D : přirozená čísla  A,B,C,D>0"_cp;
constexpr std::string_view kMixedHeading = " A,B,C : přirozená čísla  A,B,C>0"_cp;
constexpr std::string_view kToMixedHeading = " A,B : přirozená čísla  A,B>0"_cp;
constexpr std::string_view kAskDecimal = " Zadejte desetinne cislo (12 nebo 2.3) : "_cp;

// Row 1 of the result window holds the numerators, row 2 the bars and what stands between
// the fractions, row 3 the denominators.
constexpr int kTopRow = 1;
constexpr int kFirstBarColumn = 2;

std::string Text(std::int64_t value) { return FormatInteger(value); }

// The reduced fraction, or its numerator alone when the denominator is 1.
void DrawReduced(FractionRow& row, std::int64_t num, std::int64_t den) {
  if (den == 1) {
    row.Text(Text(num));
  } else {
    row.Fraction(Text(num), Text(den), true);
  }
}

int ReducedWidth(std::int64_t num, std::int64_t den) {
  return den == 1 ? static_cast<int>(Text(num).size()) : FractionWidth(Text(num), Text(den));
}

// Whole numbers that are truly whole but come out of binary arithmetic a hair below or
// above (-2.3 · 100 = -229.99999999999997) count as that whole number. Below 2^31 the
// error of the product stays under 10^-6; a number with more decimals than are counted
// (0.12345678 → 1234567.8) lies much farther from a whole number and is still cut.
constexpr double kWholeTolerance = 1e-6;

Real NearlyWhole(Real value) {
  const double nearest = std::round(value.value());
  return std::fabs(value.value() - nearest) <= kWholeTolerance ? Real(nearest) : value;
}

// The decimals of x that the fraction needs: the last non-zero digit of its fractional
// part written with 9 decimals and cut to 9 characters, so at most 7 (6 for a negative x,
// whose minus sign takes a place: -2.5 counts two).
int CountDecimals(Real x) {
  const std::string t = FormatFixed(Frac(x).value(), 1, 9).substr(0, 9);
  int last = 2;
  for (int position = 1; position <= static_cast<int>(t.size()); ++position) {
    if (t[position - 1] != '0') last = std::max(last, position);
  }
  return last - 2;
}

}  // namespace

void FractionReduceCalc() {
  const FractionForm form{.heading = kReduceHeading,
                          .picture = {"  A  ", std::string(" ─── "_cp), "  B  "},
                          .words = "A/B",
                          .clear_first_question = false};
  const std::vector<std::int32_t> terms = AskFractionTerms(
      form, {{kAskA, Accepted::kPositive, {}}, {kAskB, Accepted::kNonZero, kZeroB}});
  const std::int64_t a = terms[0];
  const std::int64_t b = terms[1];
  const Terms reduced = ReduceTerms(a, b);
  FractionRow row(kFirstBarColumn, kTopRow);
  row.Fraction(Text(a), Text(b), true);
  row.Text(kEquals);
  DrawReduced(row, reduced.num, reduced.den);
  row.End();
  FinishCalculatorDialog();
}

void FractionArithmeticCalc(char operation) {
  const FractionForm form{
      kArithmeticHeading,
      {"  A     C   ", std::string(" ─── "_cp) + operation + std::string(" ───"_cp), "  B     D   "},
      std::string("A/B ") + operation + " C/D"};
  const std::vector<std::int32_t> terms = AskFractionTerms(
      form, {{kAskA, Accepted::kPositive, {}},
             {kAskB, Accepted::kPositive, kZeroB},
             {kAskC, Accepted::kPositive, {}},
             {kAskD, Accepted::kPositive, kZeroD}});
  const std::int64_t A = terms[0], B = terms[1], C = terms[2], D = terms[3];
  const auto [unreduced, reduced] = CombineFractions(A, B, C, D, operation);
  const auto [num, den] = unreduced;
  const auto [rnum, rden] = reduced;
  // Ten-digit terms can make the row longer than the window: that cannot be shown.
  const int width = kFirstBarColumn - 1 + FractionWidth(Text(A), Text(B)) + 3 + FractionWidth(Text(C), Text(D)) +
                    3 + FractionWidth(Text(num), Text(den)) + 3 + ReducedWidth(rnum, rden);
  if (width > TextWindow().x2 - TextWindow().x1 + 1) ThrowFault(kFaultOutOfRange);
  FractionRow row(kFirstBarColumn, kTopRow);
  row.Fraction(Text(A), Text(B), true);
  row.Text(std::string(" ") + operation + " ");
  row.Fraction(Text(C), Text(D), true);
  row.Text(kEquals);
  row.Fraction(Text(num), Text(den), true);
  row.Text(kEquals);
  DrawReduced(row, rnum, rden);
  row.End();
  FinishCalculatorDialog();
}

void MixedToFractionCalc() {
  const FractionForm form{kMixedHeading, {"    A  ", std::string(" C ───"_cp), "    B"}, "C A/B"};
  const std::vector<std::int32_t> terms =
      AskFractionTerms(form, {{kAskC, Accepted::kPositive, {}},
                              {kAskA, Accepted::kPositive, kZeroA},
                              {kAskB, Accepted::kPositive, {}}});
  const std::int64_t C = terms[0], A = terms[1], B = terms[2];
  FractionRow row(2, kTopRow);
  row.Text(Text(C));
  row.Fraction(Text(A), Text(B), false);
  row.Text(kEquals);
  row.Fraction(Text(C * B + A), Text(B), false);
  row.End();
  FinishCalculatorDialog();
}

void FractionToMixedCalc() {
  const FractionForm form{kToMixedHeading, {"  A  ", std::string(" ───"_cp), "  B"}, "A/B"};
  const std::vector<std::int32_t> terms =
      AskFractionTerms(form, {{kAskA, Accepted::kPositive, kZeroA}, {kAskB, Accepted::kPositive, {}}});
  const std::int64_t A = terms[0], B = terms[1];
  FractionRow row(kFirstBarColumn, kTopRow);
  row.Fraction(Text(A), Text(B), false);
  row.Text(kEquals);
  row.Text(Text(A / B));
  row.Fraction(Text(A % B), Text(B), false);
  row.End();
  FinishCalculatorDialog();
}

void DecimalToFractionCalc() {
  OpenCalculatorDialog(5, 12, 75, 14);
  const Real x = AskReal(kAskDecimal);
  const int k = CountDecimals(x);
  std::int32_t den = 1;
  for (int i = 0; i < k; ++i) den *= 10;
  const std::int32_t num = Trunc(NearlyWhole(x * den));
  const Terms reduced = ReduceTerms(num, den);
  CloseWindow();
  OpenWindow(5, 12, 75, 14);
  FractionRow row(2, kTopRow);
  row.Text(FormatFixed(x.value(), 1, k));
  row.Text(kEquals);
  row.Fraction(Text(num), Text(den), true);
  row.Text(kEquals);
  DrawReduced(row, reduced.num, reduced.den);
  row.End();
  FinishCalculatorDialog();
}

}  // namespace veldor
