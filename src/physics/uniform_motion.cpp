// Uniform motion: speed, distance or time from the other two.
#include <array>

#include "dialog/dialog_window.h"
#include "physics/motion.h"
#include "physics/motion_texts.h"
#include "physics/physics_dialog.h"
#include "physics/quantity_cases.h"
#include "platform/console.h"

namespace veldor {
namespace {

const std::array<QuantityCase, 3> kUniformCases{{
    {"r",
     "",
     {{{"", {kAskTime, kAskDistance}, [](Real t, Real s, Real) { return s / t; }}}},
     kSpeedIs,
     kSpeedUnit},
    {"d",
     "",
     {{{"", {kAskTime, kAskSpeed}, [](Real t, Real v, Real) { return t * v; }}}},
     kDistanceIs,
     kDistanceUnit},
    {"c",
     "",
     {{{"", {kAskDistance, kAskSpeed}, [](Real s, Real v, Real) { return s / v; }}}},
     kTimeIs,
     kTimeUnit},
}};

}  // namespace

void UniformMotionCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností rovnoměrného pohybu "_cp);
  Write(kAskQuantityRdc);
  EndPhysicsDialog(RunQuantityCase(kUniformCases, ReadLowerLine(), 5));
}

}  // namespace veldor
