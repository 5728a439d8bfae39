/*
 * Opens the table without typing any key and checks its five rows while the dialog waits.
 */
#include "arithmetic/number_sets.h"

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class NumberSetsTest : public ScreenTest {};

TEST_F(NumberSetsTest, FiveSetsFillTheWindow) {
  RunToWait(NumberSetsCalc);
  EXPECT_EQ(DialogRow(11), " Přirozená čísla  - N={1;2;3;...nekonečno}");
  EXPECT_EQ(DialogRow(12), " Celá čísla       - Z={-nekonečno....-2;-1;0;N}");
  EXPECT_EQ(DialogRow(13), " Racionální čísla - Q={¼;0,5;Z}");
  EXPECT_EQ(DialogRow(14), " Reálná čísla     - R={π;√2;Q}");
  EXPECT_EQ(DialogRow(15), " Komplexní čísla  - C={R;√-2}");
  // The cursor must stay visible during that wait, although no question was asked.
  EXPECT_TRUE(CursorVisible());
}

}  // namespace
}  // namespace veldor
