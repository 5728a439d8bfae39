// Every leaf of the menu tree in a real terminal: the walk goes down to the leaf, opens it,
// answers with one valid set of inputs, finds the result, closes the dialog and expects the
// menus back exactly as they were (characters and colours), then Tab to the main menu for
// the next leaf. One program start per group of leaves, one group per test case, so that
// the groups run side by side.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "leaf_walk.h"
#include "menus/menu_tree.h"
#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

// Closing keys: most dialogs end on any key, the viewers on Enter, the linear function's
// table on Esc.
constexpr std::string_view kEnter = "\n";
constexpr std::string_view kEsc = "\x1b";

// Menu paths from the main menu, as Down counts for each level.
const std::vector<int> kUhly = {0, 1, 0};
const std::vector<int> kFunkce = {0, 1, 1};
const std::vector<int> kPlosne = {0, 1, 2};
const std::vector<int> kTelesa = {0, 1, 3};
const std::vector<int> kGeometrieOstatni = {0, 1, 4};
const std::vector<int> kZakladni = {0, 0, 0};
const std::vector<int> kZlomky = {0, 0, 1};
const std::vector<int> kPrvocisla = {0, 0, 2};
const std::vector<int> kRovnice = {0, 0, 3};
const std::vector<int> kProcenta = {0, 0, 4};
const std::vector<int> kAritmetikaOstatni = {0, 0, 5};
const std::vector<int> kFyzika = {1};
const std::vector<int> kVzorce = {1, 0};
const std::vector<int> kSila = {1, 0, 0, 0};
const std::vector<int> kPohyb = {1, 0, 0, 1};
const std::vector<int> kElektrina = {1, 0, 1};
const std::vector<int> kOdpor = {1, 0, 1, 1};
const std::vector<int> kKapacita = {1, 0, 1, 2};
const std::vector<int> kPrevody = {1, 1};
const std::vector<int> kOstatniJednotky = {1, 1, 4};
const std::vector<int> kFyzikaOstatni = {1, 2};
const std::vector<int> kHelp = {2};

// The paths (Down counts per menu, the leaf's last) of every entry that calls a routine.
void CollectLeaves(const Menu& menu, std::vector<int> path, std::set<std::vector<int>>& leaves) {
  for (std::size_t i = 0; i < menu.entries.size(); ++i) {
    const MenuAction& action = menu.entries[i].action;
    path.push_back(static_cast<int>(i));
    if (action.submenu != nullptr) CollectLeaves(*action.submenu, path, leaves);
    if (action.target) leaves.insert(path);
    path.pop_back();
  }
}

void WalkAll(const std::vector<Leaf>& leaves) {
  PtyTerminal terminal(VELDOR_BINARY_DIR);
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
  for (const Leaf& leaf : leaves) {
    SCOPED_TRACE(leaf.result);
    WalkLeaf(terminal, leaf);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EndThroughFarewell(terminal);
}

const std::vector<Leaf> kAnglesLeaves = {
    {kUhly, 0, "20 4 12\n3 0 52\n", " 20°4'12\" + 3°0'52\" = 23°5'4\""},
    {kUhly, 1, "20 4 12\n3 0 52\n", " 20°4'12\" - 3°0'52\" = 17°3'20\""},
    {kUhly, 2, "90 0 0\n", " Pravý úhel"},
    {kUhly, 3, "90\n", " 90° = 1π/2 = 1.570750 rad"},
    {kUhly, 4, "3.1415\n", " 3.141500 rad = 180°"},
    {kUhly, 5, "20 4 12\n", " úhel α = 20.07000°"},
    {kUhly, 6, "20.07\n", " Úhel α = 20°4'12\""},
};
TEST(LeavesE2E, Angles) { WalkAll(kAnglesLeaves); }

const std::vector<Leaf> kFunctionsAndPythagorasLeaves = {
    {kFunkce, 0, "sin3.14\n", " Výsledek je : 0.00159"},
    {kFunkce, 1, "2\n4\n3\n", " Výsledkem je bod [X;Y] - [3.00;10.00]", kEsc},
    {kGeometrieOstatni, 0, "c\n2\n4\n3\n", " Výsledek : c = 5.00000 cm"},
};
TEST(LeavesE2E, FunctionsAndPythagoras) { WalkAll(kFunctionsAndPythagorasLeaves); }

const std::vector<Leaf> kPlaneFiguresLeaves = {
    {kPlosne, 0, "a\no\n10\n", " Výsledek : a = 2.50000 cm"},
    {kPlosne, 1, "s\n3\n4\n", " Výsledek : s = 12.00000 cm²"},
    {kPlosne, 2, "s\n2\n6\n8\n", " Výsledek : s = 24.00000 cm²"},
    {kPlosne, 3, "s\n10\n2\n", " Výsledek : s = 10.00000 cm²"},
    {kPlosne, 4, "s\n1\n3\n4\n", " Výsledek : s = 6.00000 cm²"},
    {kPlosne, 5, "s\n1\n1\n", " Výsledek : s = 3.14150 cm²"},
    {kPlosne, 6, "o\n3\n4\n", " Výsledek : o = 14.00000 cm"},
    {kPlosne, 7, "s\n6\n4\n3\n", " Výsledek : s = 15.00000 cm²"},
};
TEST(LeavesE2E, PlaneFigures) { WalkAll(kPlaneFiguresLeaves); }

const std::vector<Leaf> kSolidsLeaves = {
    {kTelesa, 0, "V\n3\n", " Výsledek : V = 27.00000 cm3"},
    {kTelesa, 1, "V\n2\n3\n4\n", " Výsledek : V = 24.00000 cm3"},
    {kTelesa, 2, "V\n4\n36\n", " Výsledek : V = 48.00000 cm3"},
    {kTelesa, 3, "V\n5\n12\n", " Výsledek : V = 60.00000 cm3"},
    {kTelesa, 4, "V\n2\n1\n", " Výsledek : V = 6.28300 cm3"},
    {kTelesa, 5, "S\n1\n1\n", " Výsledek : S = 12.56600 cm²"},
    {kTelesa, 6, "V\n4\n3\n", " Výsledek : V = 37.69800 cm3"},
};
TEST(LeavesE2E, Solids) { WalkAll(kSolidsLeaves); }

const std::vector<Leaf> kBasicArithmeticLeaves = {
    {kZakladni, 0, "-32.3 48 12 9 -2 0\n", " Výsledek je : 34.70000"},
    {kZakladni, 1, "10 3 2 0\n", " Výsledek je : 5.00000"},
    {kZakladni, 2, "8 2 2 0\n", " Výsledek je : 2.00000"},
    {kZakladni, 3, "1.5 -2 3 0\n", " Výsledek je : -9.00000"},
    {kZakladni, 4, "2\n10\n", " Výsledek je : 1024.00000000000"},
    {kZakladni, 5, "27\n3\n0\n", " Výsledek je : 3"},
    {kZakladni, 6, "7483\n6\n", " 7483 : 6 = 1247 (1)"},
    {kZakladni, 7, "123\n45\n", " 5535  ║"},
};
TEST(LeavesE2E, BasicArithmetic) { WalkAll(kBasicArithmeticLeaves); }

const std::vector<Leaf> kFractionsAndPrimesLeaves = {
    {kZlomky, 0, "1\n2\n1\n3\n", " ─── + ─── = ─── = ───"},
    {kZlomky, 1, "1\n2\n1\n2\n", " ─── - ─── = ─── = 0"},
    {kZlomky, 2, "1\n2\n1\n4\n", " ─── : ─── = ─── = 2"},
    {kZlomky, 3, "2\n3\n3\n4\n", " ─── * ─── = ──── = ───"},
    {kZlomky, 4, "6\n8\n", " ─── = ───"},
    {kZlomky, 5, "2.5\n", " 2.5 = ──── = ───"},
    {kZlomky, 6, "1\n1\n2\n", " 1─── = ───"},
    {kZlomky, 7, "7\n3\n", " ─── = 2───"},
    {kPrvocisla, 0, "7\n", " Toto číslo je prvočíslo"},
    {kPrvocisla, 1, "360\n", " 360 = 2*2*2*3*3*5"},
    {kPrvocisla, 2, "1\n10\n", "║ 2 3 5 7"},
};
TEST(LeavesE2E, FractionsAndPrimes) { WalkAll(kFractionsAndPrimesLeaves); }

const std::vector<Leaf> kEquationsAndPercentagesLeaves = {
    {kRovnice, 0, "1\n-3\n2\n", " Výsledek : X1 = 2.00000    X2 = 1.00000"},
    {kRovnice, 1, "1 1 3\n1 -1 1\n", " X=2.00000   Y=1.00000"},
    {kProcenta, 0, "20\n150\n", " 20.00% z 150.00 = 30.000"},
    {kProcenta, 1, "20\n30\n", " 20.00% = 30.00  100% = 150.000"},
    {kProcenta, 2, "150\n30\n", " 100% = 150.00    30.000 = 20.000%"},
    {kProcenta, 3, "b\n50\n20\n", " Výsledek : B = 10.00000 % z A"},
};
TEST(LeavesE2E, EquationsAndPercentages) { WalkAll(kEquationsAndPercentagesLeaves); }

const std::vector<Leaf> kOtherArithmeticLeaves = {
    {kAritmetikaOstatni, 0, "2\n4\n6\n", " Výsledek je : 2*2*3 = 12"},
    {kAritmetikaOstatni, 1, "2\n12\n18\n", " Výsledek je : 2*3 = 6"},
    {kAritmetikaOstatni, 2, "", "║10  20  30  40  50  60  70  80  90 100 ║"},
    {kAritmetikaOstatni, 3, "", "║ 20  40  60  80 100 120 140 160 180 200 ║"},
    {kAritmetikaOstatni, 4, "255\n16\n", " 255(16) = FF"},
    {kAritmetikaOstatni, 5, "", "║ 1000...M ║"},
    {kAritmetikaOstatni, 6, "23.2\n5\n0\n", " Výsledek je : 14.100"},
    {kAritmetikaOstatni, 7, "", " Komplexní čísla  - C={R;√-2}"},
};
TEST(LeavesE2E, OtherArithmetic) { WalkAll(kOtherArithmeticLeaves); }

const std::vector<Leaf> kMechanicsLeaves = {
    {kSila, 0, "F\n2 1 100\n", " Výsledek je : 50.0 N ."},
    {kSila, 1, "F1\n100 2 10\n", " Výsledná hodnota  je : 20.00000 daných jednotek."},
    {kPohyb, 0, "D\n4\n2.5\n", " Dráha je : 10.00000 m."},
    {kPohyb, 1, "d\n2\n4\n", " Dráha je : 8.00000 m."},
    {kPohyb, 2, "d\nz\n2\n", " Dráha je : 20.00000 m."},
    {kVzorce, 2, "Hustota\n2\n15\n", " Výsledná hustota je : 7.5 kg/m3."},
};
TEST(LeavesE2E, Mechanics) { WalkAll(kMechanicsLeaves); }

const std::vector<Leaf> kElectricityLeaves = {
    {kElektrina, 0, "?\n12\n4\n", " Výsledné I = 3.00000"},
    {kOdpor, 0, "120\n135\n", " Výsledný odpor je : 255.00000 ohmů."},
    {kOdpor, 1, "10\n40\n", " Výsledný odpor je : 8.00000 ohmů."},
    {kOdpor, 2, "1.5\n100\n0.017\n", " Výsledný odpor je : 1.13333 ohmů."},
    {kKapacita, 0, "10\n40\n", " Výsledná kapacita je : 8.00000 daných jednotek."},
    {kKapacita, 1, "1.5\n2.25\n", " Výsledná kapacita je : 3.75000 daných jednotek."},
};
TEST(LeavesE2E, Electricity) { WalkAll(kElectricityLeaves); }

const std::vector<Leaf> kUnitConversionsLeaves = {
    {kPrevody, 0, "23 cm dm\n", " Výsledek je : 2.30000 dm."},
    {kPrevody, 1, "2 h m\n", " Výsledek je : 120.00000 m."},
    {kPrevody, 2, "3 a m2\n", " Výsledek je : 300.00000 m2."},
    {kPrevody, 3, "1 hl m3\n", " Výsledek je : 0.10000 m3."},
    {kOstatniJednotky, 0, "36 kmh m/s\n", " Výsledek je : 10.00008 m/s."},
    {kOstatniJednotky, 1, "100 KW hp\n", " Výsledek je : 135.96193 HP."},
    {kOstatniJednotky, 2, "1 G/cm3 g/CM3\n", " Výsledek je : 1.00000 g/cm3."},
};
TEST(LeavesE2E, UnitConversions) { WalkAll(kUnitConversionsLeaves); }

const std::vector<Leaf> kTextsAndAboutLeaves = {
    {kFyzikaOstatni, 0, "", "ZÁKLADNÍ VELIČINY A JEDNOTKY SOUSTAVY SI", kEnter},
    {kFyzika, 3, "", "KOMENTÁŘ K FYZIKÁLNÍM VÝPOČTŮM", kEnter},
    {kHelp, 0, "", " Tým VELDOR => veldor@example.org"},
    {kHelp, 1, "", "LICENČNÍ PODMÍNKY PROGRAMU VELDOR", kEnter},
};
TEST(LeavesE2E, TextsAndAbout) { WalkAll(kTextsAndAboutLeaves); }

// The table holds every leaf of the menu tree: a leaf added to the tree needs its walk here.
TEST(LeavesE2E, TheTablesHoldEveryLeafOfTheTree) {
  std::set<std::vector<int>> walked;
  for (const std::vector<Leaf>* group :
       {&kAnglesLeaves, &kFunctionsAndPythagorasLeaves, &kPlaneFiguresLeaves, &kSolidsLeaves,
        &kBasicArithmeticLeaves, &kFractionsAndPrimesLeaves, &kEquationsAndPercentagesLeaves,
        &kOtherArithmeticLeaves, &kMechanicsLeaves, &kElectricityLeaves, &kUnitConversionsLeaves,
        &kTextsAndAboutLeaves}) {
    for (const Leaf& leaf : *group) {
      std::vector<int> path = leaf.menus;
      path.push_back(leaf.entry);
      EXPECT_TRUE(walked.insert(path).second) << "walked twice: " << leaf.result;
    }
  }
  std::set<std::vector<int>> leaves;
  CollectLeaves(MainMenuTree(), {}, leaves);
  EXPECT_EQ(walked, leaves);
}

}  // namespace
}  // namespace veldor::e2e
