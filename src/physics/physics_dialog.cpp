/*
 * Input, output and closing steps shared by calculator dialogs: answers are lowered before they
 * are compared, and a dialog ends either normally or with an error box.
 */
#include "physics/physics_dialog.h"

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/message_box.h"
#include "units/text_helpers.h"

namespace veldor {

std::string ReadLowerLine() { return LowerAscii(ReadAnswer(255)); }

std::string ReadLowerFirstWord() { return FirstWord(ReadLowerLine()); }

void WriteQuantity(std::string_view text, Real value, int decimals, std::string_view unit) {
  Write(text);
  WriteFixed(value, 1, decimals);
  Write(unit);
}

void CloseWithMessage(std::string_view message) {
  // The box is shown while the dialog is still open; closing comes second.
  MessageBox(message);
  CloseCalculatorDialog();
}

void EndPhysicsDialog(bool computed) {
  if (computed) {
    FinishCalculatorDialog();
  } else {
    CloseWithMessage(" Chyba v zadání"_cp);
  }
}

}  // namespace veldor
