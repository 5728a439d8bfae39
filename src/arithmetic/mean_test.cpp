/*
 * Types keys into the mean calculator and compares the dialog rows, or the fault message, with the
 * expected text.
 */
#include "arithmetic/mean.h"

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class MeanTest : public ScreenTest {};

TEST_F(MeanTest, MeanOfTheNumbersBeforeZero) {
  // In the second case the sum returns to 0 but the loop goes on, since only a typed 0 ends it.
  const struct {
    const char* keys;
    const char* result;
  } cases[] = {
      {"23.2\n5\n0\n", " Výsledek je : 14.100"},
      {"2\n-2\n0\n", " Výsledek je : 0.000"},
      {"7\n0\n", " Výsledek je : 7.000"},
      {"1\n2\n2\n0\n", " Výsledek je : 1.667"},
      {"1 5\n\n3\n0 9\n", " Výsledek je : 2.000"},  // one number a line, empty lines skipped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(MeanCalc);
    EXPECT_EQ(LastDialogRow(), c.result);
    CloseWindowsTo(0);
  }
}

// The heading, the example, three questions and the result make six lines for five rows, so the
// heading has scrolled away and the example stands in row 11.
TEST_F(MeanTest, QuestionsAreNumberedAndTheWindowScrolls) {
  Type("23.2\n5\n0\n");
  RunToWait(MeanCalc);
  EXPECT_EQ(DialogRow(11), " např.: 23.2 <ENTER> 5 <ENTER> 0 <ENTER> a vypíše se výsledek 14.1");
  EXPECT_EQ(DialogRow(12), " Zadejte 1. číslo : 23.2");
  EXPECT_EQ(DialogRow(13), " Zadejte 2. číslo : 5");
  EXPECT_EQ(DialogRow(14), " Zadejte 3. číslo : 0");
}

// The decimal comma makes 2,5 malformed; in the last case both numbers can be read, but their sum,
// 2e38, is out of range.
TEST_F(MeanTest, Faults) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"0\n", "Nelze dělit nulou"},  // a mean of nothing
      {"1\n2,5\n", "Chyba v zadání"},
      {"1e38\n1e38\n", "Výsledek je mimo rozsah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(FaultMessage(MeanCalc), c.message);
  }
}

}  // namespace
}  // namespace veldor
