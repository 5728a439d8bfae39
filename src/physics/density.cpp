// Density, mass or volume of a homogeneous body from the other two; the answer is the
// whole word or its short form, in any letter case.
#include "physics/density.h"

#include <array>

#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/quantity_cases.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kAskVolume = " Zadejte objem (m3) : "_cp;
constexpr std::string_view kAskMass = " Zadejte hmotnost (kg) : "_cp;
constexpr std::string_view kAskDensity = " Zadejte hustotu (kg/m3) : "_cp;

const std::array<QuantityCase, 3> kDensityCases{{
    {.answers = "hustota h",
     .ways = {{.prompts = {kAskVolume, kAskMass}, .formula = [](Real v, Real m, Real) { return m / v; }}},
     .result_text = " Výsledná hustota je : "_cp,
     .unit = " kg/m3."_cp},
    {.answers = "objem o v",
     .ways = {{.prompts = {kAskDensity, kAskMass},
               .formula = [](Real rho, Real m, Real) { return m / rho; }}},
     .result_text = " Výsledný objem je : "_cp,
     .unit = " m3."_cp},
    {.answers = "hmotnost m",
     .ways = {{.prompts = {kAskVolume, kAskDensity},
               .formula = [](Real v, Real rho, Real) { return rho * v; }}},
     .result_text = " Výsledná hmotnost je : "_cp,
     .unit = " kg."_cp},
}};

}  // namespace

KeyCode DensityCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočty hustoty homogenního tělesa "_cp);
  Write(" Co chcete vypočítat (Hustota,hMotnost,Objem) : "_cp);
  return EndPhysicsDialog(RunQuantityCase(kDensityCases, ReadCaseAnswer(kDensityCases), 1));
}

}  // namespace veldor
