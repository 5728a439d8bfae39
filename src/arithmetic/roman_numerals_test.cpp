/*
 * Stops the table at its wait for a key, where a scrolled-out first row would break the golden
 * comparison.
 */
#include "arithmetic/roman_numerals.h"

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class RomanNumeralsTest : public ScreenTest {};

TEST_F(RomanNumeralsTest, SevenRowsWithoutScrolling) {
  RunToWait(RomanNumeralsCalc);
  EXPECT_TRUE(MatchesGolden("roman_numerals", 8, 17));
  EXPECT_FALSE(CursorVisible());
}

}  // namespace
}  // namespace veldor
