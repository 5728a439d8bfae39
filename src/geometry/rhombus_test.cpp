/*
 * Types rhombus dialogs and checks the results, the prompts, the early end after an unknown
 * diagonal and the fault for a zero height.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using RhombusTest = DialogTest;

TEST_F(RhombusTest, ComputesEachQuantity) {
  // Diagonals 6 and 8 belong to area 24, so the two u scripts and the second s script confirm one
  // another.
  ExpectResults(RhombusCalc, {
                                 {"a\n1\n20\n", " Výsledek : a = 5.00000 cm"},
                                 {"a\n2\n12\n3\n", " Výsledek : a = 4.00000 cm"},
                                 {"u\n1\n24\n8\n", " Výsledek : u1 = 6.00000 cm"},
                                 {"u\n2\n24\n6\n", " Výsledek : u2 = 8.00000 cm"},
                                 {"s\n1\n4\n3\n", " Výsledek : s = 12.00000 cm²"},
                                 {"s\n2\n6\n8\n", " Výsledek : s = 24.00000 cm²"},
                                 {"o\n2.5\n", " Výsledek : o = 10.00000 cm"},
                                 {"v\n12\n4\n", " Výsledek : v = 3.00000 cm"},
                             });
}

TEST_F(RhombusTest, SideFromAreaAsksAreaFirstAndPerimeterAsksTheQuotedSide) {
  // The choice line reads v,s but the area is asked first, so 12 is s and 3 is v.
  RunUntilKeysRunOut(RhombusCalc, "a\n2\n12\n3\n");
  EXPECT_EQ(DialogRow(13), " Zadejte s : 12");
  EXPECT_EQ(DialogRow(14), " Zadejte v : 3");
  RunUntilKeysRunOut(RhombusCalc, "o\n2.5\n");
  EXPECT_EQ(DialogRow(14), " Zadejte hodnotu \"a\" (v cm) : 2.5");
}

TEST_F(RhombusTest, AnyOtherDiagonalAnswerEndsWithoutAResult) {
  // A number beyond the two, an empty line and a letter must all end the dialog without asking
  // again.
  for (std::string_view keys : {"u\n3\n", "u\n\n", "u\nU\n"}) {
    SCOPED_TRACE(keys);
    RunUntilKeysRunOut(RhombusCalc, keys);  // waits for the closing key at once
    EXPECT_TRUE(DialogRow(14).starts_with(" 2 úhlopříčky  u1 nebo u2. Zadejte číslo :"));
    EXPECT_EQ(DialogRow(15), "");
    // The run above stopped inside the dialog, so its window has to go before the depth can be
    // expected to be 0.
    CloseWindowsTo(0);

    // The same keys plus x as the closing key: the dialog must now return by itself, with its
    // window closed and no key left over.
    Type(keys);
    Type("x");
    RhombusCalc();
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(KeysLeft(), 0u);
  }
}

TEST_F(RhombusTest, ZeroHeightIsADivisionByZero) {
  ExpectFault(RhombusCalc, "a\n2\n12\n0\n", "Nelze dělit nulou");
}

}  // namespace
}  // namespace veldor
