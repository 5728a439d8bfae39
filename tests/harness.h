// The in-process test harness: the real console and screen code with a scripted keyboard.
// Type keys in, run a routine, read screen rows back as UTF-8 text and cells' colours.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "test_host.h"

namespace veldor {

class ScreenTest : public ::testing::Test {
 public:
  // A blank light-grey-on-black screen, no windows, an empty line input, sound off, and
  // this fixture's host.
  void SetUp() override;
  void TearDown() override;

  // Appends keys to the script (notation in platform/key_script.h).
  void Type(std::string_view script) { host_.Type(script); }
  std::size_t KeysLeft() const { return host_.KeysLeft(); }

  // Row 1..25 of the screen as UTF-8 text, all 80 cells, trailing blanks kept.
  static std::string Row(int row);
  // The same, with the trailing blanks cut.
  static std::string TrimmedRow(int row);
  // Columns from..to of a row (inclusive), as UTF-8.
  static std::string RowPart(int row, int from, int to);
  // The whole screen, one line per row, trailing blanks cut.
  static std::string ScreenText();
  static std::uint8_t Attr(int column, int row);

  TestHost host_;
};

// Compares the screen (or rows first..last of it) with a golden text file under
// tests/golden/; a failing comparison prints both. With VELDOR_UPDATE_GOLDEN=1 in the
// environment the file is written instead.
::testing::AssertionResult MatchesGolden(const std::string& name, int first = 1, int last = 25);

// The code of the Fault the computation throws, 0 when it throws none.
int FaultCodeOf(const std::function<void()>& compute);

// The line of the screen that starts with the given text (UTF-8), or "" when none does.
std::string FindRowStartingWith(std::string_view prefix);

}  // namespace veldor
