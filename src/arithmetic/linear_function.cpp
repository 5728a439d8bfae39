#include "arithmetic/linear_function.h"

#include <string_view>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/keys.h"

namespace veldor {
namespace {

constexpr std::string_view kHeading = " Obecný vzorec pro výpočet lineární funkce y=Ax+B"_cp;
constexpr std::string_view kAskA = " Zadejte A : "_cp;
constexpr std::string_view kAskB = " Zadejte B : "_cp;
constexpr std::string_view kFormula = " Linearní funkce Y="_cp;
constexpr std::string_view kAxisPoints = " Body linearní funkce ležící na osách : [0;"_cp;
constexpr std::string_view kAskX = " Zadejte hodnotu X pro výpočet Y : "_cp;
constexpr std::string_view kPoint = " Výsledkem je bod [X;Y] - ["_cp;
constexpr std::string_view kContinue = " POKRAČOVAT <ENTER>       KONEC <ESC>"_cp;

// Waits for Enter or Esc, ignoring every other key; true for Enter.
bool ReadContinueKey() {
  for (;;) {
    const KeyCode key = ReadKeyCode();
    if (key == kKeyEnter) return true;
    if (key == kKeyEsc) return false;
  }
}

}  // namespace

void LinearFunctionCalc() {
  OpenCalculatorDialog();
  WriteLn(kHeading);
  const Real a = AskReal(kAskA);
  const Real b = AskReal(kAskB);
  ClearWindow();

  // The formula stays above the axis points, so the pupil sees which line they belong to.
  Write(kFormula);
  WriteFixed(a, 1, 2);
  Write("x"_cp);
  if (b > Real(0.0)) Write("+"_cp);
  WriteFixed(b, 1, 2);
  WriteLn();

  const Real x0 = -b / a;  // A = 0 is a division by zero
  Write(kAxisPoints);
  WriteFixed(b, 1, 3);
  Write("], ["_cp);
  WriteFixed(x0, 1, 3);
  WriteLn(";0]"_cp);

  bool more = true;
  while (more) {
    const Real x = AskReal(kAskX);
    const Real y = a * x + b;
    Write(kPoint);
    WriteFixed(x, 1, 2);
    Write(";"_cp);
    WriteFixed(y, 1, 2);
    WriteLn("]"_cp);
    Write(kContinue);
    more = ReadContinueKey();
    ClearWindow();
  }
  CloseCalculatorDialog();
}

}  // namespace veldor
