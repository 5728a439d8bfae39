/*
 * Brackets a calculator's run: colours and cursor are set before the window opens, and after a key
 * the window is closed before the cursor is hidden.
 */
#include "dialog/dialog_window.h"

#include "platform/console.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/window_stack.h"

namespace veldor {

void OpenCalculatorDialog(int x1, int y1, int x2, int y2) {
  SetTextBackground(kRed);
  SetTextColor(kWhite);
  CursorOn();
  OpenWindow(x1, y1, x2, y2);
}

void OpenCalculatorDialog() { OpenCalculatorDialog(5, 11, 75, 15); }

void CloseCalculatorDialog() {
  CloseWindow();
  CursorOff();
}

void FinishCalculatorDialog() {
  WaitKey();
  CloseCalculatorDialog();
}

}  // namespace veldor
