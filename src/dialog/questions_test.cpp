/*
 * Runs the questions against a scripted keyboard and then reads the screen back. The fixture opens
 * the usual dialog first, so a prompt written at window position 1,1 appears on screen row 11 from
 * column 5, just inside the frame. Each new attempt is expected one row lower.
 */
#include "dialog/questions.h"

#include <string>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "harness.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

class QuestionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    OpenCalculatorDialog();
  }
};

TEST_F(QuestionsTest, TheUsualWindowHasItsFrameOnRows10To16) {
  EXPECT_EQ(RowPart(10, 4, 4), "╔");
  EXPECT_EQ(RowPart(16, 76, 76), "╝");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
}

TEST_F(QuestionsTest, AskRealWritesThePromptThenReads) {
  Type("2.5\n");
  EXPECT_EQ(AskReal(" x : "), Real(2.5));
  EXPECT_EQ(RowPart(11, 5, 12), " x : 2.5");
}

TEST_F(QuestionsTest, AskUntilAsksAgainOnTheNextRowWithoutAMessage) {
  Type("0\n-1\n3\n");
  EXPECT_EQ(AskUntil(" x : ", ReadReal, [](Real x) { return x > Real(0.0); }), Real(3));
  EXPECT_EQ(RowPart(11, 5, 10), " x : 0");
  EXPECT_EQ(RowPart(12, 5, 11), " x : -1");
  EXPECT_EQ(RowPart(13, 5, 10), " x : 3");
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(QuestionsTest, ARefusalStandsOnItsOwnRowBeforeThePromptComesAgain) {
  Type("-4\n7\n");
  EXPECT_EQ(AskInRange(" n : ", 0, 10, " Musí být nezáporné"_cp), 7);
  EXPECT_EQ(RowPart(11, 5, 11), " n : -4");
  EXPECT_EQ(RowPart(12, 5, 23), " Musí být nezáporné");
  EXPECT_EQ(RowPart(13, 5, 10), " n : 7");
}

// Both calls share one key script: the first refuses 1 and 7 and stops at 6, leaving 2 for the
// second.
TEST_F(QuestionsTest, AskInRangeTakesBothEndsAndRefusesJustBeyond) {
  Type("1\n7\n6\n2\n");
  EXPECT_EQ(AskInRange(" n : ", 2, 6), 6);
  EXPECT_EQ(AskInRange(" n : ", 2, 6), 2);
}

// The fault is thrown while reading, before the range test sees a value, so it leaves AskUntil
// instead of starting another round.
TEST_F(QuestionsTest, AMalformedAnswerIsAFaultNotARefusal) {
  Type("1,5\n");
  EXPECT_EQ(FaultCodeOf([] { AskInRange(" n : ", 0, 10); }), kFaultBadNumber);
}

}  // namespace
}  // namespace veldor
