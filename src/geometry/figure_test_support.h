// Test support for the figure dialogs: run a calculator on typed keys up to its closing key
// wait (the script ends there, so its window stays on the screen) and read the window.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/run_target.h"
#include "harness.h"
#include "screen/window_stack.h"

namespace veldor {

// Keys typed into a dialog and the result row it should end with (window columns 5–75,
// trailing blanks cut).
struct KeysAndResult {
  std::string_view keys;
  std::string_view result;
};

class FigureTest : public ScreenTest {
 public:
  // Types the keys and runs the calculator until it waits for a key the script lacks.
  void RunUntilKeysRunOut(void (*calc)(), std::string_view keys) {
    Type(keys);
    EXPECT_THROW(calc(), KeyScriptExhausted);
  }

  // Row 1..5 of the dialog window (5, 11)–(75, 15).
  static std::string WindowRow(int row) {
    std::string text = RowPart(10 + row, 5, 75);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  static std::vector<std::string> WindowRows() {
    std::vector<std::string> rows;
    for (int r = 1; r <= 5; ++r) rows.push_back(WindowRow(r));
    return rows;
  }

  // The window row that holds the result, or "" when there is none.
  static std::string ResultRow() {
    for (int r = 5; r >= 1; --r) {
      const std::string row = WindowRow(r);
      if (row.starts_with(" Výsledek") || row.starts_with(" Vysledek")) return row;
    }
    return "";
  }

  // Each case's keys, run up to the closing key wait, must leave its result row.
  void ExpectResults(void (*calc)(), const std::vector<KeysAndResult>& cases) {
    for (const KeysAndResult& c : cases) {
      SCOPED_TRACE(testing::Message() << "keys: " << c.keys);
      RunUntilKeysRunOut(calc, c.keys);
      EXPECT_EQ(ResultRow(), c.result);
      CloseWindowsTo(0);
    }
  }

  // A fault inside the calculator, run from a menu: the message box on row 20 shows the
  // text, and after its key every window is closed and the screen is as before.
  void ExpectFault(void (*calc)(), std::string_view keys, std::string_view message) {
    const std::string before = ScreenText();
    Type(keys);
    EXPECT_THROW(RunTarget(calc), KeyScriptExhausted);  // the box waits for its key
    std::string box = RowPart(20, 5, 75);  // the text is centred
    while (!box.empty() && box.back() == ' ') box.pop_back();
    box.erase(0, std::min(box.find_first_not_of(' '), box.size()));
    EXPECT_EQ(box, message);
    CloseWindowsTo(0);

    Type(keys);
    Type("x");
    RunTarget(calc);
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(ScreenText(), before);
    EXPECT_EQ(KeysLeft(), 0u);
  }
};

}  // namespace veldor
