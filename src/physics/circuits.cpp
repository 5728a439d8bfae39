// Two resistors or two capacitors combined, and the resistance of a wire: each asks its
// values one per line and writes one result.
#include <span>

#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/questions.h"
#include "physics/electricity.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kExample = " Př.: 120,135"_cp;
constexpr std::string_view kResistanceIs = " Výsledný odpor je : "_cp;
constexpr std::string_view kCapacityIs = " Výsledná kapacita je : "_cp;
constexpr std::string_view kOhms = " ohmů."_cp;
constexpr std::string_view kGivenUnits = " daných jednotek."_cp;
constexpr std::string_view kAskR1 = " Zadejte R1 : "_cp;
constexpr std::string_view kAskR2 = " Zadejte R2 : "_cp;
constexpr std::string_view kAskC1 = " Zadejte C1 : "_cp;
constexpr std::string_view kAskC2 = " Zadejte C2 : "_cp;

// The four dialogs that combine two values: header lines, two prompts, one result.
struct PairDialog {
  // A view only: the array of lines belongs to the calling function and must outlive the dialog
  // run.
  std::span<const std::string_view> header;
  std::string_view ask_first;
  std::string_view ask_second;
  std::string_view result_text;
  std::string_view unit;
};

void OpenWithHeader(std::span<const std::string_view> lines) {
  OpenCalculatorDialog();
  for (const std::string_view line : lines) WriteLn(line);
}

// The last step of all five calculators here. They have no case to choose and so no key to give
// back, which is why they finish here and not through EndPhysicsDialog.
void ShowResult(std::string_view text, Real value, std::string_view unit) {
  WriteQuantity(text, value, 5, unit);
  FinishCalculatorDialog();
}

// Two Real values added: resistors in series, capacitors in parallel.
void RunSumDialog(const PairDialog& d) {
  OpenWithHeader(d.header);
  // Two separate statements fix the order of the prompts; as operands of one sum, the two calls
  // could run in either order.
  const Real first = AskReal(d.ask_first);
  const Real second = AskReal(d.ask_second);
  ShowResult(d.result_text, first + second, d.unit);
}

// Two whole numbers combined by reciprocals: resistors in parallel, capacitors in series.
void RunReciprocalDialog(const PairDialog& d) {
  // The values are read as integers because ReciprocalTotal works on an exact fraction: 120 and
  // 135 give 120 * 135 / 255, about 63.53. It is evaluated before ShowResult is entered, so a
  // value of 0 ends in its fault before any result text is written.
  OpenWithHeader(d.header);
  const std::int32_t first = AskInteger(d.ask_first);
  const std::int32_t second = AskInteger(d.ask_second);
  ShowResult(d.result_text, ReciprocalTotal(first, second), d.unit);
}

}  // namespace

void SeriesResistorsCalc() {
  static constexpr std::string_view kHeader[] = {
      " Výpočet celkového odporu dvou za sebou zapojených odporů"_cp, kExample};
  // In series the resistances add up: 120 and 135 give 255.
  RunSumDialog({.header = kHeader,
                .ask_first = kAskR1,
                .ask_second = kAskR2,
                .result_text = kResistanceIs,
                .unit = kOhms});
}

void ParallelResistorsCalc() {
  static constexpr std::string_view kHeader[] = {
      " Výpočet celkového odporu dvou vedle sebe zapojených odporů"_cp,
      " Odporové hodnoty musí být celočíselné"_cp, kExample};
  // The total is smaller than either resistor, and two equal ones give half: 100 and 100 make 50.
  RunReciprocalDialog({.header = kHeader,
                       .ask_first = kAskR1,
                       .ask_second = kAskR2,
                       .result_text = kResistanceIs,
                       .unit = kOhms});
}

void WireResistanceCalc() {
  OpenCalculatorDialog();
  WriteLn(" Výpočet odporu drátu "_cp);
  const Real s = AskReal(" Zadejte průřez drátu (m2) : "_cp);
  const Real l = AskReal(" Zadejte délku drátu (m) : "_cp);
  const Real rho = AskReal(" Zadejte měrný elektrický odpor (viz tabulky ZŠ) : "_cp);
  // Resistance grows with length and falls with cross-section: rho = 0.1, l = 10 and s = 0.5 give
  // 1 / 0.5 = 2. The prompts ask for the values in another order than the formula uses them, so
  // each is held in its own variable.
  ShowResult(kResistanceIs, (rho * l) / s, kOhms);
}

void SeriesCapacitorsCalc() {
  static constexpr std::string_view kHeader[] = {
      " Výpočet celkové kapacity dvou za sebou zapojených kondenzátorů"_cp,
      " Hodnoty musí být celočíselné a ve stejných jednotkách"_cp, kExample};
  // Capacitors reverse the rule for resistors: in series they combine by reciprocals, in parallel
  // they add up. Both rules keep the unit, so the result is in whatever unit the two values share,
  // and the text names none.
  RunReciprocalDialog({.header = kHeader,
                       .ask_first = kAskC1,
                       .ask_second = kAskC2,
                       .result_text = kCapacityIs,
                       .unit = kGivenUnits});
}

void ParallelCapacitorsCalc() {
  static constexpr std::string_view kHeader[] = {
      " Výpočet celkové kapacity dvou vedle sebe zapojených kondenzátorů"_cp,
      " Hodnoty musí být ve stejných jednotkách."_cp, kExample};
  RunSumDialog({.header = kHeader,
                .ask_first = kAskC1,
                .ask_second = kAskC2,
                .result_text = kCapacityIs,
                .unit = kGivenUnits});
}

}  // namespace veldor
