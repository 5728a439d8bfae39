#include "arithmetic/long_division.h"

#include <vector>

#include "arithmetic/digit_lists.h"
#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class LongDivisionTest : public ScreenTest {};

TEST(DigitListsTest, SplitAndJoin) {
  EXPECT_EQ(SplitDigits(0).count, 0);
  const auto [digits, count] = SplitDigits(2147483647);
  ASSERT_EQ(count, 10);
  EXPECT_EQ(digits[1], 7);
  EXPECT_EQ(digits[10], 2);
  EXPECT_EQ(DigitsValue(digits, 10, 1), 2147483647);
  EXPECT_EQ(DigitsValue(digits, 10, 8), 214);
  EXPECT_EQ(DigitsValue(digits, 3, 3), 6);
  EXPECT_EQ(DigitValue("7"), 7);
  EXPECT_EQ(DigitValue("x"), 0);
}

// Each layout in the work window (rows 8–18 with its frame), against its golden screen.
TEST_F(LongDivisionTest, WorkedLayouts) {
  struct Case {
    const char* typed;
    const char* golden;
  };
  const std::vector<Case> cases = {
      {"7483\n6\n", "long_division_7483_6"},
      {"7482\n6\n", "long_division_7482_6"},        // remainder 0 still has its line
      {"6\n6\n", "long_division_6_6"},              // no partial dividend
      {"35\n5\n", "long_division_35_5"},            // the first partial takes two digits
      {"5\n7\n", "long_division_5_7"},              // dividend below the divisor
      {"0\n5\n", "long_division_0_5"},
      {"1000\n10\n", "long_division_1000_10"},
      {"123456789\n12345\n", "long_division_123456789_12345"},
      {"1234567890\n12345\n", "long_division_1234567890_12345"},  // ten digits
      {"2147483647\n7\n", "long_division_2147483647_7"},  // nine quotient digits: scrolls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(LongDivisionCalc);
    EXPECT_TRUE(MatchesGolden(c.golden, 8, 18));
    EXPECT_FALSE(CursorVisible());
    CloseWindowsTo(0);
  }
}

TEST_F(LongDivisionTest, RefusedNumbersAreExplained) {
  Type("-1\n7\n0\n");
  RunToWait(LongDivisionCalc);
  // Five rows: the second explanation has scrolled the first prompt away.
  EXPECT_EQ(DialogRow(11), " Dělenec musí být nezáporný");
  EXPECT_EQ(DialogRow(12), " Zadejte dělenec (1.číslo) : 7");
  EXPECT_EQ(DialogRow(13), " Zadejte dělitel (2.číslo) : 0");
  EXPECT_EQ(DialogRow(14), " Dělitel musí být kladný");
  EXPECT_EQ(DialogRow(15), " Zadejte dělitel (2.číslo) :");
}

TEST_F(LongDivisionTest, MalformedNumberIsAFault) {
  Type("12x\n");
  EXPECT_EQ(FaultMessage(LongDivisionCalc), "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
