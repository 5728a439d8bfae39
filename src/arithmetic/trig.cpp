#include "arithmetic/trig.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/offers.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kWords = " Používejte slova - sin,cos,tg,cotg,arctg,arccos,arcsin"_cp;
constexpr std::string_view kRadians = " Tyto funkce počítají v radiánech. 90=arctg(tg(90))"_cp;
constexpr std::string_view kAskTask = " Zadejte úlohy (bez mezer) např.: sin3.14 : "_cp;
constexpr std::string_view kResult = " Výsledek je : "_cp;

struct TrigFunction {
  std::string_view name;
  Real (*value)(Real x);
};

// Division by zero (cotg 0, arcsin 1, arccos 0) and the root of a negative number
// (arcsin, arccos beyond 1) are faults of Real.
constexpr std::array<TrigFunction, 7> kFunctions = {{
    {"sin", [](Real x) { return Sin(x); }},
    {"cos", [](Real x) { return Cos(x); }},
    {"tg", [](Real x) { return Sin(x) / Cos(x); }},
    {"cotg", [](Real x) { return Cos(x) / Sin(x); }},
    {"arctg", [](Real x) { return ArcTan(x); }},
    {"arcsin", [](Real x) { return ArcTan(x / Sqrt(Real(1) - x * x)); }},
    {"arccos", [](Real x) { return ArcTan(Sqrt(Real(1) - x * x) / x); }},
}};

bool DigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

void TrigCalc() {
  OpenCalculatorDialog();
  WriteLn(kWords);
  WriteLn(kRadians);
  Write(kAskTask);
  const std::string task = [] {
    std::vector<std::string> names;
    for (const TrigFunction& function : kFunctions) names.emplace_back(function.name);
    const OfferedAnswers offer(names, OfferedAs::kRunningOn);
    return ReadAnswer(255);
  }();

  // The name is as long as the task has characters other than digits and points, so only
  // a task with all its letters in front and a plain number behind can match a function.
  std::size_t name_length = 0;
  for (char c : task) name_length += DigitOrPoint(c) ? 0 : 1;
  const std::string_view name = std::string_view(task).substr(0, name_length);
  const Real x = TextToReal(std::string_view(task).substr(name_length));

  for (const TrigFunction& function : kFunctions) {
    if (function.name == name) {
      const Real result = function.value(x);
      Write(kResult);
      WriteFixed(result, 1, 5);
      FinishCalculatorDialog();
      return;
    }
  }
  // No function computed a value: the task is wrong, not its result.
  ThrowFault(kFaultBadNumber);
}

}  // namespace veldor
