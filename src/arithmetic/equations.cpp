/*
 * Solves quadratic equations and pairs of linear equations typed as coefficients, and writes the
 * roots or the solution. Both calculators repeat a question while it contains a zero, which keeps
 * the later divisions by A and K defined. The quadratic one gets its roots from QuadraticRoots;
 * the linear one computes in place and adds two check rows through WriteCheckRow.
 */
#include "arithmetic/equations.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/keyboard_line.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kQuadraticHeading = " Kvadratická rovnice - Ax²+Bx+C=0   A,B,C<>0"_cp;
constexpr std::string_view kAskA = " Zadejte A : "_cp;
constexpr std::string_view kAskB = " Zadejte B : "_cp;
constexpr std::string_view kAskC = " Zadejte C : "_cp;
constexpr std::string_view kComplexRoots = " Kořeny této rovnice mají komplexně sdružené kořeny"_cp;
constexpr std::string_view kRootsResult = " Výsledek : X1 = "_cp;
constexpr std::string_view kSecondRoot = "    X2 = "_cp;

constexpr std::string_view kSystemHeading =
    " Ax + By = C           Kx + Ly = M    A,B,C,K,L,M<>0"_cp;
constexpr std::string_view kAskABC = " Zadejte A B C (oddělené mezerou) : "_cp;
constexpr std::string_view kAskKLM = " Zadejte K L M (oddělené mezerou) : "_cp;
constexpr std::string_view kNoSolution = " Rovnice nemá řešení"_cp;
constexpr std::string_view kInfinitelyMany = " Rovnice má nekonečně mnoho řešení"_cp;
constexpr int kRightSideColumn = 50;

// No coefficient may be 0: each is asked until it is not.
bool IsNonZero(Real value) { return value != Real(0.0); }

using Coefficients = std::array<Real, 3>;

// Three coefficients, typed on one line or several.
Coefficients ReadThree() {
  // A new line for each attempt, so numbers left after the third one do not answer the next
  // question.
  KeyboardLine line;
  return {ReadRealFrom(line), ReadRealFrom(line), ReadRealFrom(line)};  // read left to right
}

// A single zero refuses the whole triple, and all three numbers are asked again.
bool NoneZero(const Coefficients& c) { return std::all_of(c.begin(), c.end(), IsNonZero); }

// One check row: the left side u·x + v·y term by term and its sum, then at column 50
// the right side.
void WriteCheckRow(std::string_view left_label, std::string_view right_label, Real ux, Real vy,
                   Real right) {
  Write(left_label);
  WriteFixed(ux, 1, 3);
  // The sign of the second term serves as the operator and its magnitude follows: 2 and −1 are
  // written 2.000 - 1.000 = 1.000.
  Write(vy < Real(0.0) ? " - "_cp : " + "_cp);
  WriteFixed(Abs(vy), 1, 3);
  Write(" = "_cp);
  WriteFixed(ux + vy, 1, 3);
  GotoXY(kRightSideColumn, WhereY());
  Write(right_label);
  WriteFixed(right, 1, 3);
}

}  // namespace

QuadraticRootPair QuadraticRoots(Real a, Real b, Real c) {
  const Real d = b * b - Real(4) * a * c;
  // Returns before Sqrt would get a negative number. For 1, −3, 2 the discriminant is 9 − 8 = 1
  // and the roots are (3 + 1) / 2 = 2 and (3 − 1) / 2 = 1.
  if (d < Real(0.0)) return {.x1 = 0.0, .x2 = 0.0};
  return {.x1 = (-b + Sqrt(d)) / (Real(2) * a), .x2 = (-b - Sqrt(d)) / (Real(2) * a)};
}

void QuadraticCalc() {
  OpenCalculatorDialog();
  WriteLn(kQuadraticHeading);
  const Real a = AskUntil(kAskA, ReadReal, IsNonZero);
  const Real b = AskUntil(kAskB, ReadReal, IsNonZero);
  const Real c = AskUntil(kAskC, ReadReal, IsNonZero);
  const auto [x1, x2] = QuadraticRoots(a, b, c);
  // The pair of roots does not tell which case applied, so the discriminant is formed again. Keep
  // the expression the same as in QuadraticRoots, or the zeros returned there could be shown as
  // roots.
  if (b * b - Real(4) * a * c < Real(0.0)) {
    Write(kComplexRoots);
  } else {
    Write(kRootsResult);
    WriteFixed(x1, 1, 5);
    Write(kSecondRoot);
    WriteFixed(x2, 1, 5);
  }
  FinishCalculatorDialog();
}

void LinearSystemCalc() {
  OpenCalculatorDialog();
  WriteLn(kSystemHeading);
  const auto [a, b, c] = AskUntil(kAskABC, ReadThree, NoneZero);
  const auto [k, l, m] = AskUntil(kAskKLM, ReadThree, NoneZero);

  // Both equations divided by their coefficient of x, then subtracted.
  const Real b1 = b / a, c1 = c / a, l1 = l / k, m1 = m / k;
  // For x + y = 3 and x − y = 1, dl = −2 and dm = −2, so y = 1 and x = 3 − 1 = 2.
  const Real dl = l1 - b1, dm = m1 - c1;
  // Lines with equal slopes give dl = 0; the substitute 0 avoids the division, and x and y are not
  // shown then.
  const Real y = dl != Real(0.0) ? dm / dl : Real(0.0);
  const Real x = c1 - b1 * y;

  // Equal slopes leave the constants to decide: 1 1 2 with 2 2 5 compares 2 with 2.5 and has no
  // solution, with 2 2 4 it compares 2 with 2 and both lines are the same.
  if (b1 == l1) {
    Write(m1 != c1 ? kNoSolution : kInfinitelyMany);
  } else {
    Write(" X="_cp);
    WriteFixed(x, 1, 5);
    Write("   Y="_cp);
    WriteFixed(y, 1, 5);
    WriteLn();
    // The check uses the coefficients as typed, not the divided ones, so both sides can be
    // compared with the equations in the heading.
    WriteCheckRow(" Zk.:  L1: "_cp, "P1: "_cp, a * x, b * y, c);
    WriteLn();
    WriteCheckRow("       L2: "_cp, "P2: "_cp, k * x, l * y, m);
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
