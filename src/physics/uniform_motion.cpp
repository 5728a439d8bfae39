// Uniform motion: speed, distance or time from the other two.
#include <array>

#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/quantity_cases.h"
#include "physics/motion.h"
#include "physics/motion_texts.h"
#include "platform/console.h"

namespace veldor {
namespace {

// The parameters of a formula stand in the order of its prompts; with two prompts the third one
// stays unnamed and unused. For "r", a time of 2 and a distance of 10 give 10 / 2 = 5.
const std::array<QuantityCase, 3> kUniformCases{{
    {.answers = "r",
     .ways = {{.prompts = {kAskTime, kAskDistance}, .formula = [](Real t, Real s, Real) { return s / t; }}},
     .result_text = kSpeedIs,
     .unit = kSpeedUnit},
    {.answers = "d",
     .ways = {{.prompts = {kAskTime, kAskSpeed}, .formula = [](Real t, Real v, Real) { return t * v; }}},
     .result_text = kDistanceIs,
     .unit = kDistanceUnit},
    {.answers = "c",
     .ways = {{.prompts = {kAskDistance, kAskSpeed}, .formula = [](Real s, Real v, Real) { return s / v; }}},
     .result_text = kTimeIs,
     .unit = kTimeUnit},
}};

}  // namespace

// The same table serves to read the answer and to run the case, so both work from one set of
// answers.
KeyCode UniformMotionCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností rovnoměrného pohybu "_cp);
  Write(kAskQuantityRdc);
  return EndPhysicsDialog(RunQuantityCase(kUniformCases, ReadCaseAnswer(kUniformCases), 5));
}

}  // namespace veldor
