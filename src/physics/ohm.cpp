// Ohm's law, I = U / R: the pupil types all three, the one to compute as "?".
#include <string>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/physics_dialog.h"
#include "dialog/questions.h"
#include "dialog/text_helpers.h"
#include "physics/electricity.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

std::string ReadWholeLine() { return ReadAnswer(255); }

// A text typed exactly "0" is asked again: none of the three may be 0. Other texts that
// mean 0 ("0.0", "00", letters) pass and count as 0.
bool NotTypedZero(const std::string& text) { return text != "0"; }

bool IsUnknown(std::string_view text) { return FirstWord(text) == "?"; }

}  // namespace

KeyCode OhmCalc() {
  OpenCalculatorDialog();
  WriteLn(" Zadejte I,U,R - hodnotu k dopočítání označte '?'. "_cp);
  WriteLn(" I,U,R se nesmí rovnat 0"_cp);
  WriteLn(" Př.: 135, ? , 120"_cp);
  const std::string i_text = AskUntil(" Zadejte I : "_cp, ReadWholeLine, NotTypedZero);
  const std::string u_text = AskUntil(" Zadejte U : "_cp, ReadWholeLine, NotTypedZero);
  const std::string r_text = AskUntil(" Zadejte R : "_cp, ReadWholeLine, NotTypedZero);
  constexpr std::string_view kCannotDivide = " Nelze dělit nulou"_cp;

  bool computed = false;
  if (IsUnknown(i_text)) {
    const Real u = TextToReal(u_text), r = TextToReal(r_text);
    if (r == 0) return CloseWithMessage(kCannotDivide);
    WriteQuantity(" Výsledné I = "_cp, u / r, 5, "");
    computed = true;
  }
  if (IsUnknown(u_text)) {
    const Real i = TextToReal(i_text), r = TextToReal(r_text);
    WriteQuantity(" Výsledné U = "_cp, r * i, 5, "");
    computed = true;
  }
  if (IsUnknown(r_text)) {
    const Real u = TextToReal(u_text), i = TextToReal(i_text);
    if (i == 0) return CloseWithMessage(kCannotDivide);
    WriteQuantity(" Výsledné R = "_cp, u / i, 5, "");
    computed = true;
  }
  return EndPhysicsDialog(computed);
}

}  // namespace veldor
