/*
 * Feeds typed keys to the readers inside an open dialog window and checks values, fault codes, the
 * cursor position and the keys left over. The conversion of plain text is tested without a screen.
 */
#include "dialog/answers.h"

#include <string>

#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "harness.h"
#include "platform/console.h"

namespace veldor {
namespace {

class AnswersTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    OpenCalculatorDialog(5, 11, 75, 15);
  }
};

TEST_F(AnswersTest, ReadRealSkipsEmptyLinesAndTheCursorMovesDown) {
  Type("\n  \n 1.5\n");
  EXPECT_EQ(ReadReal(), Real(1.5));
  // Three lines were ended, two blank and one with the number, so the cursor stands at the start
  // of row 4.
  EXPECT_EQ(WhereY(), 4);
  EXPECT_EQ(WhereX(), 1);
}

TEST_F(AnswersTest, OnlyTheFirstNumberOfALineCounts) {
  Type("3 4\n7\n");
  EXPECT_EQ(ReadReal(), Real(3));
  EXPECT_EQ(ReadReal(), Real(7));
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(AnswersTest, ALongRunIsCutAt64Characters) {
  // "1." and 62 zeros make up the 64 characters, so the 5 and the letters fall beyond the cut and
  // cause no fault.
  Type("1." + std::string(62, '0') + "5junk\n");
  EXPECT_EQ(ReadReal(), Real(1));
}

TEST_F(AnswersTest, MalformedNumbersAreFault106) {
  const std::string lines[] = {"1,5\n", "12abc\n", "1e64\n", "1{Up}5\n", "1.8e38\n"};
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    Type(line);
    EXPECT_EQ(FaultCodeOf([] { ReadReal(); }), kFaultBadNumber);
  }
}

TEST_F(AnswersTest, ReadInteger) {
  // The 5 is dropped with its line, so the next read needs the newly typed one.
  Type("\n$1F\n-2147483648 5\n");
  EXPECT_EQ(ReadInteger(), 31);
  EXPECT_EQ(ReadInteger(), INT32_MIN);
  Type("2147483648\n");
  EXPECT_EQ(FaultCodeOf([] { ReadInteger(); }), kFaultBadNumber);
  Type("1.5\n");
  EXPECT_EQ(FaultCodeOf([] { ReadInteger(); }), kFaultBadNumber);
}

TEST_F(AnswersTest, ReadAnswerTakesTheStartOfALine) {
  Type("ab\n\nrest of a line\n");
  // Even a one-character answer uses up its whole line: the b is lost and the next read gets the
  // empty line.
  EXPECT_EQ(ReadAnswer(1), "a");
  EXPECT_EQ(ReadAnswer(1), "");
  EXPECT_EQ(ReadAnswer(255), "rest of a line");
}

TEST(TextToReal, OneNumberOrZero) {
  // 1e64 gives 0 here, although ReadReal throws a fault on it.
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {" 1.5", 1.5}, {"1.5", 1.5}, {"  -2e3", -2000}, {"1.5 ", 0}, {"?", 0},
      {"", 0},       {"   ", 0},  {"1 2", 0},       {"1e64", 0}, {"1,5", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "'");
    EXPECT_EQ(TextToReal(c.text), Real(c.value));
  }
}

TEST_F(AnswersTest, WritersWriteAtTheCursor) {
  Write(" s = ");
  WriteFixed(Real(2.5), 1, 5);
  Write(" n = ");
  WriteInteger(-40);
  EXPECT_EQ(RowPart(11, 5, 24), " s = 2.50000 n = -40");
}

}  // namespace
}  // namespace veldor
