/*
 * Runs the linear function dialog on scripted keys and checks the formula, the axis points and the
 * computed points row by row. The other tests cover the continuation line, where Enter leads to
 * another x and Esc ends the dialog, and the inputs that end in a fault.
 */
#include "arithmetic/linear_function.h"

#include "dialog_probe.h"
#include "harness.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class LinearFunctionTest : public ScreenTest {};

TEST_F(LinearFunctionTest, FormulaAxisPointsAndTheFirstPoint) {
  // For A = 2, B = 4 and x = 3 the line meets the x axis at -4 / 2 = -2, and y = 2 · 3 + 4 = 10. A
  // plus sign is written only for B above 0, hence "2.00x0.00" when B is 0.
  const struct {
    const char* keys;
    const char* formula;
    const char* axes;
    const char* point;
  } cases[] = {
      {"2\n4\n3\n", " Linearní funkce Y=2.00x+4.00",
       " Body linearní funkce ležící na osách : [0;4.000], [-2.000;0]",
       " Výsledkem je bod [X;Y] - [3.00;10.00]"},
      {"2\n-3\n0\n", " Linearní funkce Y=2.00x-3.00",
       " Body linearní funkce ležící na osách : [0;-3.000], [1.500;0]",
       " Výsledkem je bod [X;Y] - [0.00;-3.00]"},
      {"2\n0\n1\n", " Linearní funkce Y=2.00x0.00",
       " Body linearní funkce ležící na osách : [0;0.000], [0.000;0]",
       " Výsledkem je bod [X;Y] - [1.00;2.00]"},
      {"-1\n5\n5\n", " Linearní funkce Y=-1.00x+5.00",
       " Body linearní funkce ležící na osách : [0;5.000], [5.000;0]",
       " Výsledkem je bod [X;Y] - [5.00;0.00]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(LinearFunctionCalc);  // waits at the continuation line
    EXPECT_EQ(DialogRow(11), c.formula);
    EXPECT_EQ(DialogRow(12), c.axes);
    // Only the start of the row is compared, because the typed x follows the question.
    EXPECT_EQ(DialogRow(13).rfind(" Zadejte hodnotu X pro výpočet Y : ", 0), 0u);
    EXPECT_EQ(DialogRow(14), c.point);
    EXPECT_EQ(DialogRow(15), " POKRAČOVAT <ENTER>       KONEC <ESC>");
    CloseWindowsTo(0);
  }
}

TEST_F(LinearFunctionTest, EnterAsksForTheNextXOnAClearedWindowAndOtherKeysDoNothing) {
  // The keys x, q and Down are passed over until Enter; then x = -1 gives y = 2 · (-1) + 4 = 2.
  // The formula is gone by then, so the question moves up to row 11.
  Type("2\n4\n3\nxq{Down}\n-1\n");
  RunToWait(LinearFunctionCalc);
  EXPECT_EQ(DialogRow(11), " Zadejte hodnotu X pro výpočet Y : -1");
  EXPECT_EQ(DialogRow(12), " Výsledkem je bod [X;Y] - [-1.00;2.00]");
  EXPECT_EQ(DialogRow(13), " POKRAČOVAT <ENTER>       KONEC <ESC>");
  EXPECT_EQ(DialogRow(14), "");
}

TEST_F(LinearFunctionTest, EscClosesTheWindowAtOnce) {
  const ScreenImage before = ScreenMemory();
  Type("2\n4\n3\n{Esc}");
  // Called directly, since Esc makes the dialog return by itself without waiting for a further
  // key.
  LinearFunctionCalc();
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_FALSE(CursorVisible());
}

TEST_F(LinearFunctionTest, Faults) {
  // A = 0 fails at the axis point, before any x is asked, so its script holds two numbers only. In
  // the last case the axis point is still fine, and 1e30 · 1e30 leaves the range.
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"0\n4\n", "Nelze dělit nulou"},
      {"2\n4\n3x\n", "Chyba v zadání"},
      {"1e30\n0\n1e30\n", "Výsledek je mimo rozsah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(FaultMessage(LinearFunctionCalc), c.message);
  }
}

}  // namespace
}  // namespace veldor
