// A simple lever in balance, F · a = G · b: any one of the four from the other three, typed
// together on one line.
#include <array>

#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/three_value_cases.h"
#include "physics/force.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kNewtons = " N ."_cp;
constexpr std::string_view kMetres = " m ."_cp;

const std::array<ThreeValueCase, 4> kLeverCases{{
    {"f", " Zadejte a,b,G : "_cp, [](Real a, Real b, Real g) { return (b / a) * g; }, kNewtons},
    {"a", " Zadejte F,b,G : "_cp, [](Real f, Real b, Real g) { return (g * b) / f; }, kMetres},
    {"b", " Zadejte F,a,G : "_cp, [](Real f, Real a, Real g) { return (f * a) / g; }, kMetres},
    {"g", " Zadejte F,a,b : "_cp, [](Real f, Real a, Real b) { return (f * a) / b; }, kNewtons},
}};

}  // namespace

KeyCode LeverCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností jednoduché páky "_cp);
  WriteLn(" G - Tíha tělesa = hmotnost(kg) * 9.81"_cp);
  Write(" Co potřebujte vypočítat (F,a,b,G) : "_cp);
  const std::optional<CaseResult> result = RunThreeValueCase(kLeverCases, ReadCaseTarget(kLeverCases));
  if (result) {
    WriteQuantity(" Výsledek je : "_cp, result->value, 1, result->unit);
    WriteLn();
  }
  return EndPhysicsDialog(result.has_value());
}

}  // namespace veldor
