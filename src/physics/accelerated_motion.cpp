// Uniformly accelerated motion from rest: speed, distance, time or acceleration; time and
// acceleration each from two pairs of values, chosen by a sub-question.
#include <array>

#include "dialog/dialog_window.h"
#include "physics/motion.h"
#include "physics/motion_texts.h"
#include "physics/physics_dialog.h"
#include "physics/quantity_cases.h"
#include "platform/console.h"

namespace veldor {
namespace {

const std::array<QuantityCase, 4> kAcceleratedCases{{
    {"r",
     "",
     {{{"", {kAskTime, kAskAcceleration}, [](Real t, Real a, Real) { return a * t; }}}},
     kSpeedIs,
     kSpeedUnit},
    {"d",
     "",
     {{{"", {kAskTime, kAskAcceleration}, [](Real t, Real a, Real) { return (t * t) * (Real(0.5) * a); }}}},
     kDistanceIs,
     kDistanceUnit},
    {"z",
     " Vypočítat z v,t nebo s,t ? (v,s) : "_cp,
     {{{"v", {kAskSpeed, kAskTime}, [](Real v, Real t, Real) { return v / t; }},
       {"s", {kAskDistance, kAskTime}, [](Real s, Real t, Real) { return s / ((t * t) * 0.5); }}}},
     " Zrychlení je : "_cp,
     " m/s²."_cp},
    {"c",
     " Vypočítat z rychlosti nebo dráhy ? (r,d) : "_cp,
     {{{"r", {kAskSpeed, kAskAcceleration}, [](Real v, Real a, Real) { return v / a; }},
       {"d",
        {kAskDistance, kAskAcceleration},
        [](Real s, Real a, Real) { return Sqrt(s / (Real(0.5) * a)); }}}},
     kTimeIs,
     kTimeUnit},
}};

}  // namespace

void AcceleratedMotionCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností rovnoměrně zrychleného pohybu "_cp);
  Write(" Vyberte si výpočet : Rychlost, Dráha, Čas, Zrychlení (R,D,C,Z) : "_cp);
  EndPhysicsDialog(RunQuantityCase(kAcceleratedCases, ReadLowerLine(), 5));
}

}  // namespace veldor
