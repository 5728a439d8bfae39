// Two resistors or two capacitors combined, and the resistance of a wire: each asks its
// values one per line and writes one result.
#include <initializer_list>

#include "dialog/dialog_window.h"
#include "dialog/questions.h"
#include "physics/electricity.h"
#include "physics/physics_dialog.h"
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
  std::initializer_list<std::string_view> header;
  std::string_view ask_first, ask_second;
  std::string_view result_text, unit;
};

void OpenWithHeader(std::initializer_list<std::string_view> lines) {
  OpenCalculatorDialog();
  for (const std::string_view line : lines) WriteLn(line);
}

void ShowResult(std::string_view text, Real value, std::string_view unit) {
  WriteQuantity(text, value, 5, unit);
  FinishCalculatorDialog();
}

// Two Real values added: resistors in series, capacitors in parallel.
void RunSumDialog(const PairDialog& d) {
  OpenWithHeader(d.header);
  const Real first = AskReal(d.ask_first);
  const Real second = AskReal(d.ask_second);
  ShowResult(d.result_text, first + second, d.unit);
}

// Two whole numbers combined by reciprocals: resistors in parallel, capacitors in series.
void RunReciprocalDialog(const PairDialog& d) {
  OpenWithHeader(d.header);
  const std::int32_t first = AskInteger(d.ask_first);
  const std::int32_t second = AskInteger(d.ask_second);
  ShowResult(d.result_text, ReciprocalTotal(first, second), d.unit);
}

}  // namespace

void SeriesResistorsCalc() {
  RunSumDialog({{" Výpočet celkového odporu dvou za sebou zapojených odporů"_cp, kExample},
                kAskR1,
                kAskR2,
                kResistanceIs,
                kOhms});
}

void ParallelResistorsCalc() {
  RunReciprocalDialog({{" Výpočet celkového odporu dvou vedle sebe zapojených odporů"_cp,
                        " Odporové hodnoty musí být celočíselné"_cp, kExample},
                       kAskR1,
                       kAskR2,
                       kResistanceIs,
                       kOhms});
}

void WireResistanceCalc() {
  OpenWithHeader({" Výpočet odporu drátu "_cp});
  const Real s = AskReal(" Zadejte průřez drátu (m2) : "_cp);
  const Real l = AskReal(" Zadejte délku drátu (m) : "_cp);
  const Real rho = AskReal(" Zadejte měrný elektrický odpor (viz tabulky ZŠ) : "_cp);
  ShowResult(kResistanceIs, (rho * l) / s, kOhms);
}

void SeriesCapacitorsCalc() {
  RunReciprocalDialog({{" Výpočet celkové kapacity dvou za sebou zapojených kondenzátorů"_cp,
                        " Hodnoty musí být celočíselné a ve stejných jednotkách"_cp, kExample},
                       kAskC1,
                       kAskC2,
                       kCapacityIs,
                       kGivenUnits});
}

void ParallelCapacitorsCalc() {
  RunSumDialog({{" Výpočet celkové kapacity dvou vedle sebe zapojených kondenzátorů"_cp,
                 " Hodnoty musí být ve stejných jednotkách."_cp, kExample},
                kAskC1,
                kAskC2,
                kCapacityIs,
                kGivenUnits});
}

}  // namespace veldor
