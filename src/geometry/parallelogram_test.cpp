/*
 * Checks the parallelogram calculator on each of its cases, including the diagonals with their two
 * questions in a row. The other tests read the window after refused answers and expect a fault for
 * a height that does not fit the side.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using ParallelogramTest = DialogTest;

TEST_F(ParallelogramTest, ComputesEachQuantity) {
  // The diagonals of the second and third rows belong to one figure: √90 = 9.48683 and √10 =
  // 3.16228, whose squares add up to 2(25 + 25) = 100. The rows with diagonals of 5 are the
  // rectangle with sides 3 and 4.
  ExpectResults(ParallelogramCalc, {
                                       {"o\n3\n4\n", " Výsledek : o = 14.00000 cm"},
                                       {"u\n1\n1\n5\n5\n3\n", " Výsledek : u1 = 9.48683 cm"},
                                       {"u\n2\n1\n5\n5\n3\n", " Výsledek : u2 = 3.16228 cm"},
                                       {"u\n1\n2\n3\n4\n5\n", " Výsledek : u1 = 5.00000 cm"},
                                       {"u\n2\n2\n3\n4\n5\n", " Výsledek : u2 = 5.00000 cm"},
                                       {"v\na\n4\n12\n", " Výsledek : Va = 3.00000 cm"},
                                       {"v\nb\n6\n12\n", " Výsledek : Vb = 2.00000 cm"},
                                       {"a\n1\n12\n3\n", " Výsledek : a = 4.00000 cm"},
                                       {"a\n2\n14\n3\n", " Výsledek : a = 4.00000 cm"},
                                       {"a\n3\n5\n5\n3\n", " Výsledek : a = 4.00000 cm"},
                                       {"b\n1\n12\n4\n", " Výsledek : b = 3.00000 cm"},
                                       {"b\n2\n14\n4\n", " Výsledek : b = 3.00000 cm"},
                                       {"b\n3\n5\n5\n4\n", " Výsledek : b = 3.00000 cm"},
                                       {"s\n1\n3\n4\n", " Výsledek : s = 12.00000 cm²"},
                                       {"s\n2\n2\n6\n", " Výsledek : s = 12.00000 cm²"},
                                   });
}

TEST_F(ParallelogramTest, RepeatsTheDiagonalAndHeightQuestions) {
  // Both 3 and U are refused, and the question comes again on its own, having no intro. After the
  // 1 the second question follows with its intro, and by then the header and the target question
  // have scrolled out.
  RunUntilKeysRunOut(ParallelogramCalc, "u\n3\nU\n1\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " 2 úhlopříčky - U1,U2. Zadejte 1 nebo 2 : 3",
                              " 2 úhlopříčky - U1,U2. Zadejte 1 nebo 2 : U",
                              " 2 úhlopříčky - U1,U2. Zadejte 1 nebo 2 : 1",
                              " K výpočtu potřebujete znát hodnoty :",
                              " 1:a,b,Va    2:a,b,u2    vaše volba :",
                          }));
  // A new dialog starts here. Two header lines and the target question take rows 11 to 13, so the
  // height question stands on row 14 and its repetition on row 15, the last of the window.
  RunUntilKeysRunOut(ParallelogramCalc, "v\nA\n");
  EXPECT_EQ(DialogRow(14), " 2 výšky - Va,Vb. Zadejte a nebo b : A");
  EXPECT_EQ(DialogRow(15), " 2 výšky - Va,Vb. Zadejte a nebo b :");
}

TEST_F(ParallelogramTest, HeightAboveTheSideIsARootOfANegativeNumber) {
  // With a = 5, b = 2 and Va = 3 the inner root would be taken of 4 − 9 = −5, so no shift exists
  // and the fault text must appear.
  ExpectFault(ParallelogramCalc, "u\n1\n1\n5\n2\n3\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
