// The window every calculator talks in: white on red, the cursor visible while the pupil
// types. A calculator opens it, asks and writes, waits for a key and closes it.
#pragma once

namespace veldor {

// Background red, text white, cursor on, and the window with these text-area corners.
void OpenCalculatorDialog(int x1, int y1, int x2, int y2);
// The same with the usual corners, (5, 11)–(75, 15): 71 columns and 5 rows of text.
void OpenCalculatorDialog();
// The window closed and the cursor hidden.
void CloseCalculatorDialog();
// The usual end: one key (discarded), then CloseCalculatorDialog.
void FinishCalculatorDialog();

}  // namespace veldor
