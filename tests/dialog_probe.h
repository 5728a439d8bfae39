// Reading a calculator's dialog while it stands on the screen: the calculator runs on the
// keys typed so far until it waits for one that was not typed (its closing wait, or the
// message box of a fault), which throws KeyScriptExhausted and leaves its windows open.
// The readers below look at the usual dialog window (columns 5–75, text rows 11–15); the
// fixture runs tables of typed keys through a dialog and closes it again for the next case.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/run_target.h"
#include "harness.h"
#include "platform/console.h"
#include "screen/keys.h"
#include "screen/window_stack.h"
#include "text_trim.h"

namespace veldor {

using Calc = std::function<void()>;

// Runs the calculator up to the key wait that finds no key.
inline void RunToWait(const Calc& calc) { EXPECT_THROW(calc(), KeyScriptExhausted); }

// Columns from..to of a screen row, blanks cut at both ends.
inline std::string TrimmedPart(int row, int from, int to) { return Trim(ScreenTest::RowPart(row, from, to)); }

// A row of the usual dialog window, trailing blanks cut.
inline std::string DialogRow(int row) { return TrimRight(ScreenTest::RowPart(row, 5, 75)); }

// The dialog's rows first..last, from the top.
inline std::vector<std::string> DialogRows(int first = 11, int last = 15) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(DialogRow(row));
  return rows;
}

// The lowest row of first..last that holds text, where a dialog's result stands; first
// when none does.
inline int LowestDialogRow(int first = 11, int last = 15) {
  int row = last;
  while (row > first && DialogRow(row).empty()) --row;
  return row;
}

inline std::string LastDialogRow(int first = 11, int last = 15) { return DialogRow(LowestDialogRow(first, last)); }

// The row of the figure dialogs that holds the result, or "" when there is none.
inline std::string ResultRow() {
  for (int row = 15; row >= 11; --row) {
    const std::string text = DialogRow(row);
    if (text.starts_with(" Výsledek") || text.starts_with(" Vysledek")) return text;
  }
  return "";
}

// Runs the calculator the way a menu does, up to the message box of its fault, and gives
// the box's message (blank when no box came); every window is closed again afterwards.
inline std::string FaultMessage(const Calc& calc) {
  EXPECT_THROW(RunTarget(AsTarget(calc)), KeyScriptExhausted);
  std::string message = TrimmedPart(20, 5, 75);
  CloseWindowsTo(0);
  return message;
}

// Keys typed into a dialog and the result row it should end with.
struct KeysAndResult {
  std::string_view keys;
  std::string_view result;
};

struct ResultCase {
  std::string keys;
  std::string prompt_row;  // the row above the result: the last question and its answer
  std::string result_row;
};

struct FaultCase {
  Calc calc;
  std::string keys;
  std::string message;  // of the box the menu shows for the fault
};

class DialogTest : public ScreenTest {
 public:
  // Types the keys and runs the calculator until it waits for a key the script lacks.
  void RunUntilKeysRunOut(const Calc& calc, std::string_view keys) {
    Type(keys);
    RunToWait(calc);
  }

  // Each case's keys, run up to the closing key wait, must leave its result row.
  void ExpectResults(const Calc& calc, const std::vector<KeysAndResult>& cases) {
    for (const KeysAndResult& c : cases) {
      SCOPED_TRACE(testing::Message() << "keys: " << c.keys);
      RunUntilKeysRunOut(calc, c.keys);
      EXPECT_EQ(ResultRow(), c.result);
      CloseWindowsTo(0);
    }
  }

  // The result is the lowest row with text, its question the row above it.
  void ExpectResultRows(const Calc& calc, const std::vector<ResultCase>& cases) {
    for (const ResultCase& c : cases) {
      SCOPED_TRACE(c.keys);
      RunUntilKeysRunOut(calc, c.keys);
      const int row = LowestDialogRow();
      EXPECT_EQ(DialogRow(row), c.result_row);
      EXPECT_EQ(DialogRow(row - 1), c.prompt_row);
      CloseWindowsTo(0);
    }
  }

  // A fault inside the calculator, run from a menu: the message box shows the text, and
  // after its key every window is closed and the screen is as before.
  void ExpectFault(const Calc& calc, std::string_view keys, std::string_view message) {
    const std::string before = ScreenText();
    Type(keys);
    EXPECT_EQ(FaultMessage(calc), message);

    Type(keys);
    Type("x");
    RunTarget(AsTarget(calc));
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(ScreenText(), before);
    EXPECT_EQ(KeysLeft(), 0u);
  }

  // Each case typed into its calculator leads to the message box with its message.
  void ExpectFaults(const std::vector<FaultCase>& cases) {
    for (const FaultCase& c : cases) {
      SCOPED_TRACE(c.keys);
      Type(c.keys);
      EXPECT_EQ(FaultMessage(c.calc), c.message);
    }
  }

  // Each answer gives the box with the message and asks for no value after it.
  void ExpectBox(const Calc& calc, const std::vector<std::string>& keys, const std::string& message) {
    for (const std::string& k : keys) {
      SCOPED_TRACE(k);
      Type(k);
      EXPECT_EQ(FaultMessage(calc), message);
      EXPECT_EQ(KeysLeft(), 0u);
    }
  }

  // The same with the " Chyba v zadání" box.
  void ExpectInputErrorBox(const Calc& calc, const std::vector<std::string>& keys) {
    ExpectBox(calc, keys, "Chyba v zadání");
  }

  // The keys typed lead to a message box; whichever key closes it the calculator gives back
  // for the menus (Esc ends the program, Tab goes back to the main menu), and the dialog has
  // closed its window and hidden the cursor.
  void ExpectBoxKeyKept(const std::vector<TargetRoutine>& calcs, const std::string& keys) {
    for (const TargetRoutine& calc : calcs) {
      for (const char* key : {"{Esc}", "{Tab}", "q", "\n"}) {
        SCOPED_TRACE(keys + key);
        Type(keys + key);
        const KeyCode given_back = calc();
        EXPECT_EQ(KeysLeft(), 0u);
        EXPECT_EQ(WindowDepth(), 0);
        EXPECT_FALSE(CursorVisible());
        const KeyCode expected = std::string(key) == "{Esc}"   ? kKeyEsc
                                 : std::string(key) == "{Tab}" ? kKeyTab
                                 : std::string(key) == "q"     ? KeyCode('q')
                                                               : kKeyEnter;
        EXPECT_EQ(given_back, expected);
      }
    }
  }
};

}  // namespace veldor
