/*
 * Types triangle dialogs and checks both side choices for each target, how answers are matched,
 * which questions repeat and the fault for impossible sides.
 */
#include "dialog_probe.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

using PythagorasTest = DialogTest;

TEST_F(PythagorasTest, ComputesASideFromTheOthers) {
  // The 3-4-5 triangle covers unequal legs. Cokoli is taken as c, which shows that letters after
  // the first do not matter.
  ExpectResults(PythagorasCalc, {
                                    {"c\n2\n4\n3\n", " Výsledek : c = 5.00000 cm"},
                                    {"c\n1\n2\n", " Výsledek : c = 2.82843 cm"},
                                    {"a\n2\n3\n5\n", " Výsledek : a = 4.00000 cm"},
                                    {"a\n1\n3\n", " Výsledek : a = 2.12132 cm"},
                                    {"b\n1\n3\n", " Výsledek : b = 2.12132 cm"},
                                    {"b\n2\n4\n5\n", " Výsledek : b = 3.00000 cm"},
                                    {"C\n2\n4\n3\n", " Výsledek : c = 5.00000 cm"},  // lower-cased
                                    {"Cokoli\n1\n2\n", " Výsledek : c = 2.82843 cm"},
                                });
}

TEST_F(PythagorasTest, RepeatsTheTargetAndTheSideChoice) {
  // A leading blank is not trimmed: " c" is refused and "c" passes. The 3 is outside the two
  // choices and repeats the choice line alone, where the keys run out.
  RunUntilKeysRunOut(PythagorasCalc, "d\n c\nc\n3\n");
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{
                              " Co chcete vypočítat? (c,a nebo b)  :  c",
                              " Co chcete vypočítat? (c,a nebo b)  : c",
                              " Vyberte vlastnosti stran :",
                              " 1:a=b    2:a<>b    vaše volba : 3",
                              " 1:a=b    2:a<>b    vaše volba :",
                          }));
  // Equal legs need one value, under a prompt that fits either leg instead of naming a or b.
  RunUntilKeysRunOut(PythagorasCalc, "c\n1\n2\n");
  EXPECT_EQ(DialogRow(14), " Zadejte jednu z odvěsen : 2");
}

TEST_F(PythagorasTest, HypotenuseShorterThanTheLegIsAFault) {
  // The root would be taken of 9 - 25.
  ExpectFault(PythagorasCalc, "a\n2\n5\n3\n", "Chyba v zadání");
}

}  // namespace
}  // namespace veldor
