// The fixture of the physics dialog tests: tables of typed keys run through a dialog, read
// where it stands waiting for its closing key, and closed again for the next case.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "harness.h"
#include "platform/console.h"
#include "screen/keys.h"
#include "screen/window_stack.h"

namespace veldor {

using Calc = std::function<void()>;

struct ResultCase {
  std::string keys;
  std::string prompt_row;  // the row above the result: the last question and its answer
  std::string result_row;
};

// The window's text rows 11..15, from the top.
inline std::vector<std::string> DialogRows() {
  std::vector<std::string> rows;
  for (int row = 11; row <= 15; ++row) rows.push_back(DialogRow(row));
  return rows;
}

class PhysicsDialogTest : public ScreenTest {
 protected:
  // The result is the lowest row with text, its question the row above it.
  void ExpectResultRows(const Calc& calc, const std::vector<ResultCase>& cases) {
    for (const ResultCase& c : cases) {
      SCOPED_TRACE(c.keys);
      Type(c.keys);
      RunToWait(calc);
      int row = 15;
      while (row > 11 && DialogRow(row).empty()) --row;
      EXPECT_EQ(DialogRow(row), c.result_row);
      EXPECT_EQ(DialogRow(row - 1), c.prompt_row);
      CloseWindowsTo(0);
    }
  }

  // Each answer gives the " Chyba v zadání" box and asks for no value after it.
  void ExpectInputErrorBox(const Calc& calc, const std::vector<std::string>& keys) {
    ExpectBox(calc, keys, "Chyba v zadání");
  }

  void ExpectBox(const Calc& calc, const std::vector<std::string>& keys, const std::string& message) {
    for (const std::string& k : keys) {
      SCOPED_TRACE(k);
      Type(k);
      EXPECT_EQ(FaultMessage(calc), message);
      EXPECT_EQ(KeysLeft(), 0u);
    }
  }

  // Faults go through the menu's fault path: its box, then every window closed.
  void ExpectFaults(const std::vector<FaultCase>& cases) { veldor::ExpectFaults(*this, cases); }

  // The keys typed lead to a message box; whichever key closes it is left in LastKey for
  // the menus (Esc ends the program, Tab goes back to the main menu), and the dialog has
  // closed its window and hidden the cursor.
  void ExpectBoxKeyKept(const std::vector<Calc>& calcs, const std::string& keys) {
    for (const Calc& calc : calcs) {
      for (const char* key : {"{Esc}", "{Tab}", "q", "\n"}) {
        SCOPED_TRACE(keys + key);
        LastKey() = 0;
        Type(keys + key);
        calc();
        EXPECT_EQ(KeysLeft(), 0u);
        EXPECT_EQ(WindowDepth(), 0);
        EXPECT_FALSE(CursorVisible());
        const KeyCode expected = std::string(key) == "{Esc}"   ? kKeyEsc
                                 : std::string(key) == "{Tab}" ? kKeyTab
                                 : std::string(key) == "q"     ? KeyCode('q')
                                                               : kKeyEnter;
        EXPECT_EQ(LastKey(), expected);
      }
    }
  }
};

}  // namespace veldor
