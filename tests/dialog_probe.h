// Reading a calculator's dialog while it stands on the screen: the calculator runs on the
// keys typed so far until it waits for one that was not typed (its closing wait, or the
// message box of a fault), which throws KeyScriptExhausted and leaves its windows open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog/run_target.h"
#include "harness.h"
#include "screen/window_stack.h"

namespace veldor {

// Runs the calculator up to the key wait that finds no key.
inline void RunToWait(const std::function<void()>& calc) { EXPECT_THROW(calc(), KeyScriptExhausted); }

// Columns from..to of a screen row, blanks cut at both ends.
inline std::string TrimmedPart(int row, int from, int to) {
  std::string text = ScreenTest::RowPart(row, from, to);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  text.erase(0, first);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A row of the usual dialog window (columns 5–75), trailing blanks cut.
inline std::string DialogRow(int row) {
  std::string text = ScreenTest::RowPart(row, 5, 75);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The lowest non-blank row of a dialog with text rows first..last: where its result stands.
inline std::string LastDialogRow(int first = 11, int last = 15) {
  for (int row = last; row >= first; --row) {
    if (std::string text = DialogRow(row); !text.empty()) return text;
  }
  return "";
}

// Runs the calculator the way a menu does, up to the message box of its fault, and gives
// the box's message (blank when no box came); every window is closed again afterwards.
inline std::string FaultMessage(const std::function<void()>& calc) {
  EXPECT_THROW(RunTarget(calc), KeyScriptExhausted);
  std::string message = TrimmedPart(20, 5, 75);
  CloseWindowsTo(0);
  return message;
}

struct FaultCase {
  std::function<void()> calc;
  std::string keys;
  std::string message;  // of the box the menu shows for the fault
};

// Each case typed into its calculator leads to the message box with its message.
inline void ExpectFaults(ScreenTest& test, const std::vector<FaultCase>& cases) {
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.keys);
    test.Type(c.keys);
    EXPECT_EQ(FaultMessage(c.calc), c.message);
  }
}

}  // namespace veldor
