// Reading calculator windows back in the tests of this folder.
#pragma once

#include <functional>
#include <string>

#include "dialog/run_target.h"
#include "harness.h"
#include "screen/window_stack.h"

namespace veldor {

// Columns from..to of a screen row, trailing blanks cut.
inline std::string TrimmedPart(int row, int from, int to) {
  std::string text = ScreenTest::RowPart(row, from, to);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A row of the usual dialog window, whose text area spans columns 5–75.
inline std::string DialogRow(int row) { return TrimmedPart(row, 5, 75); }

// Runs a calculator on the keys typed so far until it waits for a key that was not typed:
// its last wait, with the result on the screen. False when it ended otherwise.
inline bool RunToLastWait(const std::function<void()>& calculator) {
  try {
    calculator();
  } catch (const KeyScriptExhausted&) {
    return true;
  }
  return false;
}

// Closes what a calculator stopped at its last wait left open, for the next case.
inline void CloseAllWindows() {
  while (Windows().depth > 0) CloseWindow();
}

// Runs the target as its menu does, with no key typed for the fault's message box, so the
// box stays on the screen: its message without the blanks around it, or "" when the
// target ended without a fault.
inline std::string FaultMessageOf(const std::function<void()>& target) {
  try {
    RunTarget(target);
  } catch (const KeyScriptExhausted&) {
    const std::string row = DialogRow(20);
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
  }
  return "";
}

}  // namespace veldor
