/*
 * Runs the fraction calculators from queued keystrokes and checks what they leave on the text
 * screen and tell the host. A test queues the answers with Type, lets RunToWait carry the
 * calculator to the point where it waits for more input, compares the rows, and then closes the
 * windows so the next case starts from an empty stack. The screen, the key queue and the host's
 * notes are shared by the cases of a test, so this order matters. Faults and the closing key are
 * tested apart, because there the calculator does not stop at a wait.
 */
#include "arithmetic/fractions.h"

#include <functional>
#include <string>
#include <vector>

#include "arithmetic/fraction_drawing.h"
#include "dialog_probe.h"
#include "harness.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class FractionsTest : public ScreenTest {};

// The three rows of the result window (5, 12)–(75, 14).
struct Drawing {
  // Leading blanks count and trailing ones are left out. The first character is the window's
  // column 1, so a bar begun at column 2 has one blank before it.
  const char* top;
  const char* bar;
  const char* bottom;
};

struct Case {
  std::function<void()> calculator;
  // Answers in the order the calculator asks for them, each ended by a line feed. The mixed number
  // asks for the whole part first: "2\n2\n4\n" is 2 2/4.
  const char* typed;
  Drawing drawing;
};

void ExpectDrawing(const Drawing& drawing) {
  EXPECT_EQ(DialogRow(12), drawing.top);
  EXPECT_EQ(DialogRow(13), drawing.bar);
  EXPECT_EQ(DialogRow(14), drawing.bottom);
}

TEST_F(FractionsTest, DrawFraction) {
  OpenWindow(5, 12, 75, 14);
  DrawFraction(2, 1, "12", "3", true);
  // Shows that the cursor is left on the bar's row directly after it: the bar of "12" over "3"
  // covers columns 2–5, so the x lands in column 6.
  Write("x");
  DrawFraction(12, 1, "123", "4", true);
  // Not centred, so the 5 stands at column 23 above the minus sign. The bar takes 3 + 2 = 5
  // columns, 22–26, which leaves the cursor at 27 on row 2.
  DrawFraction(22, 1, "5", "-67", false);
  EXPECT_EQ(DialogRow(12), "  12        123       5");
  EXPECT_EQ(DialogRow(13), " ────x     ─────     ─────");
  EXPECT_EQ(DialogRow(14), "  3          4        -67");
  EXPECT_EQ(WhereX(), 27);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(FractionsTest, Results) {
  const auto add = [] { FractionArithmeticCalc('+'); };
  const auto subtract = [] { FractionArithmeticCalc('-'); };
  const auto multiply = [] { FractionArithmeticCalc('*'); };
  const auto divide = [] { FractionArithmeticCalc(':'); };
  // Only the last fraction of a reducing calculator collapses to a whole number: 1/2 - 1/2 gives
  // 0/2, then 0/1, drawn as 0, while 12 still shows its 12/1. The mixed-number conversions do not
  // reduce, so 2 2/4 gives 10/4 and 6/3 keeps its 0/3. For 0.12345678 seven decimals are counted:
  // the numerator is cut to 1234567, but the decimal text is rounded to 0.1234568.
  const std::vector<Case> cases = {
      {FractionReduceCalc, "6\n8\n", {"  6     3", " ─── = ───", "  8     4"}},
      {FractionReduceCalc, "5\n5\n", {"  5", " ─── = 1", "  5"}},
      {FractionReduceCalc, "7\n3\n", {"  7     7", " ─── = ───", "  3     3"}},
      {add, "1\n2\n1\n3\n", {"  1     1     5     5", " ─── + ─── = ─── = ───", "  2     3     6     6"}},
      {add, "1\n2\n1\n6\n", {"  1     1     4     2", " ─── + ─── = ─── = ───", "  2     6     6     3"}},
      {subtract, "1\n2\n1\n2\n", {"  1     1     0", " ─── - ─── = ─── = 0", "  2     2     2"}},
      {multiply, "2\n3\n3\n4\n", {"  2     3     6      1", " ─── * ─── = ──── = ───", "  3     4     12     2"}},
      {divide, "1\n2\n1\n4\n", {"  1     1     4", " ─── : ─── = ─── = 2", "  2     4     2"}},
      {MixedToFractionCalc, "1\n1\n2\n", {"   1     3", " 1─── = ───", "   2     2"}},
      {MixedToFractionCalc, "2\n2\n4\n", {"   2     10", " 2─── = ────", "   4     4"}},
      {FractionToMixedCalc, "7\n3\n", {"  7      1", " ─── = 2───", "  3      3"}},
      {FractionToMixedCalc, "6\n3\n", {"  6      0", " ─── = 2───", "  3      3"}},
      {FractionToMixedCalc, "1\n2\n", {"  1      1", " ─── = 0───", "  2      2"}},
      {DecimalToFractionCalc, "12\n", {"       12", " 12 = ──── = 12", "       1"}},
      {DecimalToFractionCalc, "2.3\n", {"        23     23", " 2.3 = ──── = ────", "        10     10"}},
      {DecimalToFractionCalc, "2.5\n", {"        25     5", " 2.5 = ──── = ───", "        10     2"}},
      {DecimalToFractionCalc, "0.75\n", {"         75      3", " 0.75 = ───── = ───", "         100     4"}},
      {DecimalToFractionCalc, "0.12345678\n",
       {"              1234567      1234567", " 0.1234568 = ────────── = ──────────",
        "              10000000     10000000"}},
      // A negative number counts one decimal more; its product is taken as the whole
      // number it stands for, not the binary -229.99999999999997.
      {DecimalToFractionCalc, "-2.3\n", {"          -230     -23", " -2.30 = ────── = ─────", "          100      10"}},
      {DecimalToFractionCalc, "-2.5\n", {"          -250     -5", " -2.50 = ────── = ────", "          100      2"}},
      // Shown as 0.2 after counting nine decimals, and 2/10 rather than the cut 1/10.
      {DecimalToFractionCalc, "0.19999999999\n", {"        2      1", " 0.2 = ──── = ───", "        10     5"}},
      {DecimalToFractionCalc, "-12\n", {"        -12", " -12 = ───── = -12", "         1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(c.calculator);
    ExpectDrawing(c.drawing);
    // The calculator was stopped with its result window still open; left there, it would stay on
    // the stack under the next case.
    CloseWindowsTo(0);
  }
}

// Centring, a negative denominator and a whole-number result, as whole screens.
TEST_F(FractionsTest, GoldenDrawings) {
  struct Golden {
    std::function<void()> calculator;
    const char* typed;
    const char* name;
  };
  // 4/-6 is divided by 2 and keeps the minus below, as 2/-3. 12/3 becomes 4/1 and is drawn as 4.
  // 1/3 - 1/2 is 2/6 - 3/6 = -1/6, which has no common divisor and so appears twice.
  const std::vector<Golden> cases = {
      {FractionReduceCalc, "123\n4\n", "fraction_reduce_123_4"},
      {FractionReduceCalc, "4\n-6\n", "fraction_reduce_4_minus6"},
      {FractionReduceCalc, "12\n3\n", "fraction_reduce_12_3"},
      {[] { FractionArithmeticCalc('-'); }, "1\n3\n1\n2\n", "fraction_subtract_1_3_1_2"},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(c.calculator);
    EXPECT_TRUE(MatchesGolden(c.name, 11, 16));
    CloseWindowsTo(0);
  }
}

TEST_F(FractionsTest, TheQuestionsStandBesideThePicture) {
  Type("1\n0\n-2\n");
  RunToWait([] { FractionArithmeticCalc(':'); });
  EXPECT_EQ(DialogRow(11), " A,B,C,D : přirozená čísla  A,B,C,D>0");
  // -2 is refused without a message; the question's row is cleared for the next try.
  EXPECT_EQ(DialogRow(12), "  A     C    Zadejte B :");
  // The message called up by 0 outlasts the refused -2, since only an accepted answer removes it.
  EXPECT_EQ(DialogRow(13), " ─── : ───   B se nesmí rovnat nule!");
  EXPECT_EQ(DialogRow(14), "  B     D");
  CloseWindowsTo(0);
  // The message goes once B is accepted.
  Type("1\n0\n5\n");
  RunToWait([] { FractionArithmeticCalc('+'); });
  EXPECT_EQ(DialogRow(12), "  A     C    Zadejte C :");
  EXPECT_EQ(DialogRow(13), " ─── + ───");
}

TEST_F(FractionsTest, RefusedAnswers) {
  struct Refusal {
    std::function<void()> calculator;
    const char* typed;
    const char* row2;
    const char* row3;
  };
  // Each entry ends with the refused answer, so the same question is waiting again. Row 3 gains a
  // message only when 0 is typed and the question has a text for it: a zero A is silent in the
  // reduction but not in the conversion to a mixed number.
  const std::vector<Refusal> cases = {
      // The first question of the reduction is not cleared: a refused answer stays behind
      // the prompt until it is typed over.
      {FractionReduceCalc, "-12345\n", "  A   Zadejte A : -12345", " ───"},
      {FractionReduceCalc, "0\n", "  A   Zadejte A : 0", " ───"},
      {FractionReduceCalc, "3\n0\n", "  A   Zadejte B :", " ───  B se nesmí rovnat nule!"},
      {[] { FractionArithmeticCalc('*'); }, "1\n2\n3\n-4\n", "  A     C    Zadejte D :", " ─── * ───"},
      {MixedToFractionCalc, "-1\n", "    A   Zadejte C :", " C ───"},
      {MixedToFractionCalc, "1\n0\n", "    A   Zadejte A :", " C ───  A se nesmí rovnat nule!"},
      {MixedToFractionCalc, "1\n1\n0\n", "    A   Zadejte B :", " C ───"},
      {FractionToMixedCalc, "0\n", "  A   Zadejte A :", " ───  A se nesmí rovnat nule!"},
      {FractionToMixedCalc, "5\n-5\n", "  A   Zadejte B :", " ───"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(c.calculator);
    EXPECT_EQ(DialogRow(12), c.row2);
    EXPECT_EQ(DialogRow(13), c.row3);
    CloseWindowsTo(0);
  }
}

// A listener hears each row of fractions once, as a pupil types it, in place of the cells
// of its three rows: every calculator's result, a mixed number and a whole number too.
TEST_F(FractionsTest, TheResultIsToldInWords) {
  const auto add = [] { FractionArithmeticCalc('+'); };
  const auto subtract = [] { FractionArithmeticCalc('-'); };
  const auto multiply = [] { FractionArithmeticCalc('*'); };
  const auto divide = [] { FractionArithmeticCalc(':'); };
  struct Told {
    std::function<void()> calculator;
    const char* typed;
    const char* note;
  };
  // The left edge is 5 + 2 - 1 = 6, and the right edge follows from the drawn widths, not from the
  // length of the text. For 7/3 these are 3 + 3 + 1 + 3 = 10 columns, 6–15; the blank in "2 1/3"
  // exists only in the words.
  const std::vector<Told> cases = {
      {add, "1\n2\n1\n3\n", R"({"text":"1/2 + 1/3 = 5/6 = 5/6","left":6,"top":12,"right":26,"bottom":14})"},
      {subtract, "1\n2\n1\n2\n", R"({"text":"1/2 - 1/2 = 0/2 = 0","left":6,"top":12,"right":24,"bottom":14})"},
      {multiply, "2\n3\n3\n4\n", R"({"text":"2/3 * 3/4 = 6/12 = 1/2","left":6,"top":12,"right":27,"bottom":14})"},
      {divide, "1\n2\n1\n4\n", R"({"text":"1/2 : 1/4 = 4/2 = 2","left":6,"top":12,"right":24,"bottom":14})"},
      {FractionReduceCalc, "6\n8\n", R"({"text":"6/8 = 3/4","left":6,"top":12,"right":14,"bottom":14})"},
      {FractionReduceCalc, "4\n-6\n", R"({"text":"4/-6 = 2/-3","left":6,"top":12,"right":16,"bottom":14})"},
      {MixedToFractionCalc, "2\n2\n4\n", R"({"text":"2 2/4 = 10/4","left":6,"top":12,"right":16,"bottom":14})"},
      {FractionToMixedCalc, "7\n3\n", R"({"text":"7/3 = 2 1/3","left":6,"top":12,"right":15,"bottom":14})"},
      {DecimalToFractionCalc, "0.75\n", R"({"text":"0.75 = 75/100 = 3/4","left":6,"top":12,"right":23,"bottom":14})"},
      {DecimalToFractionCalc, "-12\n", R"({"text":"-12 = -12/1 = -12","left":6,"top":12,"right":22,"bottom":14})"},
  };
  for (const Told& c : cases) {
    SCOPED_TRACE(c.typed);
    host_.KeepNotes();
    Type(c.typed);
    RunToWait(c.calculator);
    // back() on an empty vector is undefined, so the test has to stop here rather than carry on.
    // The result is the last note because the form's own notes come before it.
    ASSERT_FALSE(host_.Notes().empty());
    EXPECT_EQ(host_.Notes().back(), c.note);
    CloseWindowsTo(0);
  }
}

// The question's picture is told in words over its cells, beside which the answer is typed.
TEST_F(FractionsTest, ThePictureIsToldInWords) {
  struct Told {
    std::function<void()> calculator;
    std::vector<std::string> notes;  // after the dialog's opening
  };
  // The answer's column follows the picture and the prompt: 12 columns of picture from column 5
  // and a 13-character prompt put it at 5 + 12 + 13 = 30.
  const std::vector<Told> cases = {
      {[] { FractionArithmeticCalc(':'); },
       {R"({"text":"A/B : C/D","left":5,"top":12,"right":16,"bottom":14})", R"({"answer":{"column":30,"row":12}})"}},
      {MixedToFractionCalc,
       {R"({"text":"C A/B","left":5,"top":12,"right":11,"bottom":14})", R"({"answer":{"column":25,"row":12}})"}},
      {FractionReduceCalc,
       {R"({"text":"A/B","left":5,"top":12,"right":9,"bottom":14})", R"({"answer":{"column":23,"row":12}})"}},
      {FractionToMixedCalc,
       {R"({"text":"A/B","left":5,"top":12,"right":9,"bottom":14})", R"({"answer":{"column":23,"row":12}})"}},
  };
  for (const Told& c : cases) {
    host_.KeepNotes();
    // Nothing is typed, so the run halts at the first question, with the picture drawn and no
    // answer given.
    RunToWait(c.calculator);
    const std::vector<std::string>& notes = host_.Notes();
    // Guards begin() + 1 below and pins the order: the dialog's opening, the picture, the place of
    // the answer.
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 1, notes.end()), c.notes);
    CloseWindowsTo(0);
  }
}

TEST_F(FractionsTest, Faults) {
  struct Fault {
    std::function<void()> calculator;
    const char* typed;
    const char* message;
  };
  // In the last entry the common denominator, about 4.6 · 10^18, still fits 64 bits, so the width
  // check is what raises the fault: 1 + 12 + 3 + 12 + 3 + 21 + 3 + 21 = 76 columns against the
  // window's 71.
  const std::vector<Fault> cases = {
      {DecimalToFractionCalc, "300000000.5\n", "Chyba v zadání"},  // beyond 32 bits once scaled
      {DecimalToFractionCalc, "2,3\n", "Chyba v zadání"},
      {FractionReduceCalc, "1x\n", "Chyba v zadání"},
      // Ten-digit terms make a row longer than the window.
      {[] { FractionArithmeticCalc('+'); }, "1\n2147483647\n1\n2147483646\n", "Výsledek je mimo rozsah"},
  };
  for (const Fault& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    EXPECT_EQ(FaultMessage(c.calculator), c.message);
    CloseWindowsTo(0);
  }
}

TEST_F(FractionsTest, AKeyClosesTheResult) {
  const ScreenImage before = ScreenMemory();
  // The blank after the two answers is the key that dismisses the result, so the calculator can be
  // called directly and returns by itself.
  Type("7\n3\n ");
  FractionToMixedCalc();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_FALSE(CursorVisible());
  // An empty queue shows that the blank was consumed by the result window and not left for
  // whatever reads keys next.
  EXPECT_EQ(KeysLeft(), 0u);
}

}  // namespace
}  // namespace veldor
