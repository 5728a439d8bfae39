// A table of dialogs compared with their golden screens: each run on its keys up to its
// closing key wait, rows 10–16 (the usual window with its frame) compared, then closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {

struct GoldenDialog {
  std::function<void()> calc;
  std::string keys;
  std::string golden;  // tests/golden/NAME.txt
};

inline void ExpectGoldenDialogs(ScreenTest& test, const std::vector<GoldenDialog>& cases) {
  for (const GoldenDialog& c : cases) {
    SCOPED_TRACE(c.golden);
    test.Type(c.keys);
    RunToWait(c.calc);
    EXPECT_TRUE(MatchesGolden(c.golden, 10, 16));
    CloseWindowsTo(0);
  }
}

}  // namespace veldor
