// Uniformly accelerated motion from rest: speed, distance, time or acceleration; time and
// acceleration each from two pairs of values, chosen by a sub-question.
#include <array>

#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/quantity_cases.h"
#include "physics/motion.h"
#include "physics/motion_texts.h"
#include "platform/console.h"

namespace veldor {
namespace {

// Each formula takes its values in the order of its prompts; the third parameter stays unnamed
// because no way here asks for more than two. One motion checks all the rows: t = 4 and a = 2 give
// speed 8 and distance 16 * 1 = 16. Back again, the acceleration is 8 / 4 or 16 / (16 * 0.5) = 2,
// and the time is 8 / 2 or the root of 16 / 1 = 4.
const std::array<QuantityCase, 4> kAcceleratedCases{{
    {.answers = "r",
     .ways = {{.prompts = {kAskTime, kAskAcceleration},
               .formula = [](Real t, Real a, Real) { return a * t; }}},
     .result_text = kSpeedIs,
     .unit = kSpeedUnit},
    {.answers = "d",
     .ways = {{.prompts = {kAskTime, kAskAcceleration},
               .formula = [](Real t, Real a, Real) { return (t * t) * (Real(0.5) * a); }}},
     .result_text = kDistanceIs,
     .unit = kDistanceUnit},
    {.answers = "z",
     .sub_question = " Vypočítat z v,t nebo s,t ? (v,s) : "_cp,
     .ways = {{.answer = "v",
               .prompts = {kAskSpeed, kAskTime},
               .formula = [](Real v, Real t, Real) { return v / t; }},
              {.answer = "s",
               .prompts = {kAskDistance, kAskTime},
               .formula = [](Real s, Real t, Real) { return s / ((t * t) * 0.5); }}},
     .result_text = " Zrychlení je : "_cp,
     .unit = " m/s²."_cp},
    {.answers = "c",
     .sub_question = " Vypočítat z rychlosti nebo dráhy ? (r,d) : "_cp,
     .ways = {{.answer = "r",
               .prompts = {kAskSpeed, kAskAcceleration},
               .formula = [](Real v, Real a, Real) { return v / a; }},
              {.answer = "d",
               .prompts = {kAskDistance, kAskAcceleration},
               .formula = [](Real s, Real a, Real) { return Sqrt(s / (Real(0.5) * a)); }}},
     .result_text = kTimeIs,
     .unit = kTimeUnit},
}};

}  // namespace

// The letters offered in the question must match the answers in the table, though the rows may
// stand in another order. ReadCaseAnswer is an argument of RunQuantityCase, so the choice is read
// after the question is written and before any value is asked for.
KeyCode AcceleratedMotionCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností rovnoměrně zrychleného pohybu "_cp);
  Write(" Vyberte si výpočet : Rychlost, Dráha, Čas, Zrychlení (R,D,C,Z) : "_cp);
  return EndPhysicsDialog(RunQuantityCase(kAcceleratedCases, ReadCaseAnswer(kAcceleratedCases), 5));
}

}  // namespace veldor
