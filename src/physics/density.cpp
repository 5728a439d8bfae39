// Density, mass or volume of a homogeneous body from the other two; the answer is the
// whole word or its short form, in any letter case.
#include "dialog/dialog_window.h"
#include "physics/density.h"

#include <array>

#include "physics/physics_dialog.h"
#include "physics/quantity_cases.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kAskVolume = " Zadejte objem (m3) : "_cp;
constexpr std::string_view kAskMass = " Zadejte hmotnost (kg) : "_cp;
constexpr std::string_view kAskDensity = " Zadejte hustotu (kg/m3) : "_cp;

const std::array<QuantityCase, 3> kDensityCases{{
    {"hustota h",
     "",
     {{{"", {kAskVolume, kAskMass}, [](Real v, Real m, Real) { return m / v; }}}},
     " Výsledná hustota je : "_cp,
     " kg/m3."_cp},
    {"objem o v",
     "",
     {{{"", {kAskDensity, kAskMass}, [](Real rho, Real m, Real) { return m / rho; }}}},
     " Výsledný objem je : "_cp,
     " m3."_cp},
    {"hmotnost m",
     "",
     {{{"", {kAskVolume, kAskDensity}, [](Real v, Real rho, Real) { return rho * v; }}}},
     " Výsledná hmotnost je : "_cp,
     " kg."_cp},
}};

}  // namespace

void DensityCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočty hustoty homogenního tělesa "_cp);
  Write(" Co chcete vypočítat (Hustota,hMotnost,Objem) : "_cp);
  EndPhysicsDialog(RunQuantityCase(kDensityCases, ReadLowerLine(), 1));
}

}  // namespace veldor
