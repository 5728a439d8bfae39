/*
 * Reads lower-cased answers, writes results, and ends a dialog by a plain key or by a message box
 * whose closing key goes back to the caller.
 */
#include "dialog/physics_dialog.h"

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/run_target.h"
#include "dialog/text_helpers.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/message_box.h"

namespace veldor {

std::string ReadLowerLine() { return LowerAscii(ReadAnswer(255)); }

std::string ReadLowerFirstWord() { return FirstWord(ReadLowerLine()); }

void WriteQuantity(std::string_view text, Real value, int decimals, std::string_view unit) {
  Write(text);
  WriteFixed(value, 1, decimals);
  Write(unit);
}

KeyCode CloseWithMessage(std::string_view message) {
  // The box is answered while the dialog is still open, so its key is held until the window is
  // closed.
  const KeyCode key = MessageBox(message);
  CloseCalculatorDialog();
  return key;
}

KeyCode EndPhysicsDialog(bool computed) {
  if (!computed) return CloseWithMessage(" Chyba v zadání"_cp);
  FinishCalculatorDialog();
  return kTargetDone;
}

}  // namespace veldor
