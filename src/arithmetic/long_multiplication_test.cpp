#include "arithmetic/long_multiplication.h"

#include <vector>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class LongMultiplicationTest : public ScreenTest {};

// Each layout in its work window (from row 6, the top of its frame), against its golden
// screen.
TEST_F(LongMultiplicationTest, WorkedLayouts) {
  struct Case {
    const char* typed;
    const char* golden;
  };
  const std::vector<Case> cases = {
      {"123\n45\n", "long_multiplication_123_45"},
      {"7\n8\n", "long_multiplication_7_8"},          // the last step written whole
      {"5\n1234\n", "long_multiplication_5_1234"},    // the first bar is lb + 2 long
      {"123\n10\n", "long_multiplication_123_10"},    // a digit 0 gives a line of zeros
      {"2147483647\n99999\n", "long_multiplication_2147483647_99999"},  // above 2^31
      {"2147483647\n2147483647\n", "long_multiplication_2147483647_2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(LongMultiplicationCalc);
    EXPECT_TRUE(MatchesGolden(c.golden, 6, 22));
    CloseWindowsTo(0);
  }
}

TEST_F(LongMultiplicationTest, FactorsBelowOneAreAskedAgain) {
  Type("0\n-5\n3\n-1\n");
  RunToWait(LongMultiplicationCalc);
  // Four rows: the questions have scrolled the heading away.
  EXPECT_EQ(DialogRow(11), " Zadejte A : -5");
  EXPECT_EQ(DialogRow(12), " Zadejte A : 3");
  EXPECT_EQ(DialogRow(13), " Zadejte B : -1");
  EXPECT_EQ(DialogRow(14), " Zadejte B :");
}

TEST_F(LongMultiplicationTest, AKeyClosesTheWorkWindow) {
  const ScreenImage before = ScreenMemory();
  Type("12\n34\n ");
  LongMultiplicationCalc();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_FALSE(CursorVisible());
}

TEST_F(LongMultiplicationTest, MalformedNumberIsAFault) {
  Type("5\n2147483648\n");
  EXPECT_EQ(FaultMessage(LongMultiplicationCalc), "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
