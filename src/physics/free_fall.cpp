// Free fall from rest: speed, distance or time, with g exact (9.81) or rounded (10).
#include <array>

#include "dialog/dialog_window.h"
#include "dialog/offers.h"
#include "dialog/physics_dialog.h"
#include "dialog/quantity_cases.h"
#include "physics/motion.h"
#include "physics/motion_texts.h"
#include "platform/console.h"

namespace veldor {
namespace {

constexpr std::string_view kAskFallTime = " Zadejte potřebný údaj - čas : "_cp;

// The third parameter is g, passed in by FreeFallCalc and not asked for by a prompt; the second is
// unused, as each way asks for one value. With g = 10, a fall of t = 2 gives speed 20 and distance
// 4 * 5 = 20, and the time comes back as 20 / 10 or the root of 20 / 5, both 2.
const std::array<QuantityCase, 3> kFreeFallCases{{
    {.answers = "r",
     .ways = {{.prompts = {kAskFallTime}, .formula = [](Real t, Real, Real g) { return g * t; }}},
     .result_text = kSpeedIs,
     .unit = kSpeedUnit},
    {.answers = "d",
     .ways = {{.prompts = {kAskFallTime},
               .formula = [](Real t, Real, Real g) { return (t * t) * (Real(0.5) * g); }}},
     .result_text = kDistanceIs,
     .unit = kDistanceUnit},
    {.answers = "c",
     .sub_question = " Vypočítat z rychlosti nebo dráhy? (r,d) : "_cp,
     .ways = {{.answer = "r", .prompts = {kAskSpeed}, .formula = [](Real v, Real, Real g) { return v / g; }},
              {.answer = "d",
               .prompts = {kAskDistance},
               .formula = [](Real s, Real, Real g) { return Sqrt(s / (Real(0.5) * g)); }}},
     .result_text = kTimeIs,
     .unit = kTimeUnit},
}};

// "z" chooses the rounded value, and so does "y": Czech and English keyboards swap the two.
Real Gravity(std::string_view answer) { return answer == "z" || answer == "y" ? Real(10) : Real(9.81); }

}  // namespace

KeyCode FreeFallCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet vlastností volného pádu "_cp);
  Write(kAskQuantityRdc);
  // Kept in a variable because the question about g comes between choosing the quantity and
  // running its case.
  const std::string answer = ReadCaseAnswer(kFreeFallCases);
  Write(" Mám počítat s G přesným (9,81) nebo zaokruhleným (10)? (p,z) : "_cp);
  // The lambda limits the life of the offer: p and z are withdrawn once the line is read, before
  // RunQuantityCase asks its own questions. An answer other than z or y, even an empty one, gives
  // 9.81.
  const Real g = [] {
    const OfferedAnswers offer({"p", "z"}, OfferedAs::kAnswer);
    return Gravity(ReadLowerLine());
  }();
  return EndPhysicsDialog(RunQuantityCase(kFreeFallCases, answer, 5, g));
}

}  // namespace veldor
