// Communicating vessels (the hydraulic press), F1 / S1 = F2 / S2: any one of the four from
// the other three, in whatever units the pupil types them.
#include <array>

#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/three_value_cases.h"
#include "physics/force.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

const std::array<ThreeValueCase, 4> kVesselsCases{{
    {"f1", " Zadejte f2 s1 s2 : "_cp, [](Real f2, Real s1, Real s2) { return (s1 / s2) * f2; }, ""},
    {"f2", " Zadejte f1,s1,s2 : "_cp, [](Real f1, Real s1, Real s2) { return (s2 / s1) * f1; }, ""},
    {"s1", " Zadejte f1,f2,s2 : "_cp, [](Real f1, Real f2, Real s2) { return (f1 / f2) * s2; }, ""},
    {"s2", " Zadejte f1,f2,s1 : "_cp, [](Real f1, Real f2, Real s1) { return (f2 / f1) * s1; }, ""},
}};

}  // namespace

KeyCode VesselsCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností spojených nádob "_cp);
  Write(" Co potřebujte vypočítat (F1,S1,F2,S2) : "_cp);
  const std::optional<CaseResult> result = RunThreeValueCase(kVesselsCases, ReadCaseTarget(kVesselsCases));
  if (result) WriteQuantity(" Výsledná hodnota  je : "_cp, result->value, 5, " daných jednotek."_cp);
  return EndPhysicsDialog(result.has_value());
}

}  // namespace veldor
