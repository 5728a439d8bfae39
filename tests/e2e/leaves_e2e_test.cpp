// Every leaf of the menu tree in a real terminal: the walk goes down to the leaf, opens it,
// answers with one valid set of inputs, finds the result, closes the dialog and expects the
// menus back exactly as they were (characters and colours), then Tab to the main menu for
// the next leaf. One program start per group of leaves, one group per test case, so that
// the groups run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "leaf_walk.h"
#include "menu_path.h"
#include "menus/menu_tree.h"
#include "platform/code_page.h"
#include "pty_terminal.h"
#include "text_trim.h"

namespace veldor::e2e {
namespace {

// Closing keys: most dialogs end on any key, the viewers on Enter, the linear function's
// table on Esc.
constexpr std::string_view kEnter = "\n";
// A Leaf keeps its closing key as a view, so the text must outlive the tables; a string literal
// does.
constexpr std::string_view kEsc = "\x1b";

// The menus the leaves are in, from the main menu.
const MenuPath kUhly = {"MATEMATIKA", "GEOMETRIE", "ÚHLY"};
// The tables below copy these paths while they are built. Objects at this scope are built in the
// order of their definitions, so the paths must stay above the tables.
const MenuPath kFunkce = {"MATEMATIKA", "GEOMETRIE", "FUNKCE"};
const MenuPath kPlosne = {"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY"};
const MenuPath kTelesa = {"MATEMATIKA", "GEOMETRIE", "PROSTOROVÉ ÚTVARY - TĚLESA"};
// The label OSTATNÍ occurs in several menus; only the whole path tells them apart.
const MenuPath kGeometrieOstatni = {"MATEMATIKA", "GEOMETRIE", "OSTATNÍ"};
const MenuPath kZakladni = {"MATEMATIKA", "ARITMETIKA", "ZAKLADNÍ POČÍTÁNÍ"};
const MenuPath kZlomky = {"MATEMATIKA", "ARITMETIKA", "ZLOMKY"};
const MenuPath kPrvocisla = {"MATEMATIKA", "ARITMETIKA", "PRVOČÍSLA"};
const MenuPath kRovnice = {"MATEMATIKA", "ARITMETIKA", "ROVNICE"};
const MenuPath kProcenta = {"MATEMATIKA", "ARITMETIKA", "PROCENTA"};
const MenuPath kAritmetikaOstatni = {"MATEMATIKA", "ARITMETIKA", "OSTATNÍ"};
// A menu can hold leaves beside submenus: KOMENTÁŘ is walked directly in this one, while VÝPOČTY
// VZORCŮ opens a further menu.
const MenuPath kFyzika = {"FYZIKA"};
const MenuPath kVzorce = {"FYZIKA", "VÝPOČTY VZORCŮ"};
const MenuPath kSila = {"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "SÍLA"};
const MenuPath kPohyb = {"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "POHYB"};
const MenuPath kElektrina = {"FYZIKA", "VÝPOČTY VZORCŮ", "ELEKTŘINA"};
const MenuPath kOdpor = {"FYZIKA", "VÝPOČTY VZORCŮ", "ELEKTŘINA", "ODPOR"};
const MenuPath kKapacita = {"FYZIKA", "VÝPOČTY VZORCŮ", "ELEKTŘINA", "KAPACITA"};
const MenuPath kPrevody = {"FYZIKA", "PŘEVODY JEDNOTEK"};
const MenuPath kOstatniJednotky = {"FYZIKA", "PŘEVODY JEDNOTEK", "OSTATNÍ JEDNOTKY"};
const MenuPath kFyzikaOstatni = {"FYZIKA", "OSTATNÍ"};
const MenuPath kHelp = {"HELP"};

// The paths (Down counts per menu, the leaf's last) of every entry that calls a routine.
void CollectLeaves(const Menu& menu, std::vector<int> path, std::set<std::vector<int>>& leaves) {
  for (std::size_t i = 0; i < menu.entries.size(); ++i) {
    const MenuAction& action = menu.entries[i].action;
    // The index is the number of Down presses from the menu's first entry, so {0, 2} means the
    // third entry of the first entry's submenu.
    path.push_back(static_cast<int>(i));
    // The recursion gets its own copy of the path, so what it appends does not reach this loop. An
    // entry with neither submenu nor target adds nothing.
    if (action.submenu != nullptr) CollectLeaves(*action.submenu, path, leaves);
    if (action.target) leaves.insert(path);
    // Takes this entry's index off again, so that the next one extends the menu's own path;
    // otherwise {0, 0} would be followed by {0, 0, 1} instead of {0, 1}.
    path.pop_back();
  }
}

// The paths of the first set that the second lacks.
std::set<std::vector<int>> Without(const std::set<std::vector<int>>& these,
                                   const std::set<std::vector<int>>& those) {
  std::set<std::vector<int>> rest;
  // set_difference needs both ranges sorted the same way, which std::set provides. {0} and {1}
  // without {1} and {2} leaves {0}.
  std::set_difference(these.begin(), these.end(), those.begin(), those.end(),
                      std::inserter(rest, rest.end()));
  return rest;
}

// The paths by the labels the pupil reads, one a line: "FYZIKA > OSTATNÍ > TABULKA VELIČIN".
std::string Named(const std::set<std::vector<int>>& paths) {
  std::string names;
  for (const std::vector<int>& path : paths) {
    // Each path starts again at the root, as its first index counts in the main menu.
    const Menu* menu = &MainMenuTree();
    for (std::size_t k = 0; k < path.size(); ++k) {
      const MenuEntry& entry = menu->entries[static_cast<std::size_t>(path[k])];
      // Labels are held in the program's code page, so they are converted for the UTF-8 test
      // output after their outer blanks are cut.
      names += (k == 0 ? "" : " > ") + CodePageToUtf8(Trim(std::string(entry.label)));
      // The next turn reads through this pointer, so each step but the last must name an entry
      // that has a submenu. After the last step it is not used.
      menu = entry.action.submenu;
    }
    names += "\n";
  }
  return names;
}

// Walks one group in a single run of the program. Each walk ends with Tab in the main menu, which
// is where the next one has to start.
void WalkAll(const std::vector<Leaf>& leaves) {
  PtyTerminal terminal(VELDOR_BINARY_DIR);
  // No key may be sent before the main menu stands. On failure the ASSERT leaves this function,
  // and no leaf is walked.
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
  for (const Leaf& leaf : leaves) {
    // The result text tells in a failure message which leaf was being walked.
    SCOPED_TRACE(leaf.result);
    WalkLeaf(terminal, leaf);
    // An ASSERT that fails inside WalkLeaf returns only from WalkLeaf. The terminal may then stand
    // in some dialog, where the next leaf's keys would go astray, so the group stops here. A
    // failed EXPECT lets it go on.
    if (::testing::Test::HasFatalFailure()) return;
  }
  EndThroughFarewell(terminal);
}

// The sums carry and borrow: 12" + 52" = 64" gives 1' 4", and 12" - 52" takes one minute from the
// 4'. The radians rest on π = 3.1415: 90 × 3.1415 / 180 = 1.57075. In decimals, 4/60 + 12/3600 =
// 0.07.
const std::vector<Leaf> kAnglesLeaves = {
    {kUhly, "SČÍTÁNÍ ÚHLŮ", "20 4 12\n3 0 52\n", " 20°4'12\" + 3°0'52\" = 23°5'4\""},
    {kUhly, "ODČÍTÁNÍ ÚHLŮ", "20 4 12\n3 0 52\n", " 20°4'12\" - 3°0'52\" = 17°3'20\""},
    {kUhly, "TYPY ÚHLŮ", "90 0 0\n", " Pravý úhel"},
    {kUhly, "PŘEVOD: STUPNĚ=>RADIÁNY", "90\n", " 90° = 1π/2 = 1.570750 rad"},
    {kUhly, "PŘEVOD: RADIÁNY=>STUPNĚ", "3.1415\n", " 3.141500 rad = 180°"},
    {kUhly, "PŘEVOD: MINUTY,VTEŘINY=>DESETINNÁ ČÁST STUPNĚ", "20 4 12\n", " úhel α = 20.07000°"},
    {kUhly, "PŘEVOD: DESETINNÁ ČÁST STUPNĚ=>MINUTY,VTEŘINY", "20.07\n", " Úhel α = 20°4'12\""},
};
// The table stands outside its test because the last test reads it too.
TEST(LeavesE2E, Angles) { WalkAll(kAnglesLeaves); }

// The line through 2 and 4 gives 2 × 3 + 4 = 10 at X = 3, and its table needs Esc to close. The
// hypotenuse is √(4² + 3²) = 5.
const std::vector<Leaf> kFunctionsAndPythagorasLeaves = {
    {kFunkce, "GONIOMETRICKÉ FUNKCE", "sin3.14\n", " Výsledek je : 0.00159"},
    {kFunkce, "TABULKA LINEÁRNÍ FUNKCE", "2\n4\n3\n", " Výsledkem je bod [X;Y] - [3.00;10.00]", kEsc},
    {kGeometrieOstatni, "VÝPOČET PYTHAGOROVY VĚTY", "c\n2\n4\n3\n", " Výsledek : c = 5.00000 cm"},
};
TEST(LeavesE2E, FunctionsAndPythagoras) { WalkAll(kFunctionsAndPythagorasLeaves); }

// The first key picks the quantity sought. The square's side comes from its perimeter, 10 / 4 =
// 2.5; the rhombus takes its diagonals, 6 × 8 / 2 = 24; the trapezium gives (6 + 4) × 3 / 2 = 15.
// The circle again shows π as 3.1415.
const std::vector<Leaf> kPlaneFiguresLeaves = {
    {kPlosne, "ČTVEREC", "a\no\n10\n", " Výsledek : a = 2.50000 cm"},
    {kPlosne, "OBDELNÍK", "s\n3\n4\n", " Výsledek : s = 12.00000 cm²"},
    {kPlosne, "KOSOČTVEREC", "s\n2\n6\n8\n", " Výsledek : s = 24.00000 cm²"},
    {kPlosne, "PRAVIDELNÝ MNOHOÚHELNÍK", "s\n10\n2\n", " Výsledek : s = 10.00000 cm²"},
    {kPlosne, "TROJÚHELNÍK", "s\n1\n3\n4\n", " Výsledek : s = 6.00000 cm²"},
    {kPlosne, "KRUH", "s\n1\n1\n", " Výsledek : s = 3.14150 cm²"},
    {kPlosne, "ROVNOBĚŽNÍK", "o\n3\n4\n", " Výsledek : o = 14.00000 cm"},
    {kPlosne, "LICHOBĚŽNÍK", "s\n6\n4\n3\n", " Výsledek : s = 15.00000 cm²"},
};
TEST(LeavesE2E, PlaneFigures) { WalkAll(kPlaneFiguresLeaves); }

// Cylinder and cone are given the height before the radius: 3.1415 × 1² × 2 = 6.283 and 3.1415 ×
// 3² × 4 / 3 = 37.698. Swapped answers would give other results. The pyramid is 4 × 36 / 3 = 48.
const std::vector<Leaf> kSolidsLeaves = {
    {kTelesa, "KRYCHLE", "V\n3\n", " Výsledek : V = 27.00000 cm3"},
    {kTelesa, "KVÁDR", "V\n2\n3\n4\n", " Výsledek : V = 24.00000 cm3"},
    {kTelesa, "JEHLAN", "V\n4\n36\n", " Výsledek : V = 48.00000 cm3"},
    {kTelesa, "HRANOL", "V\n5\n12\n", " Výsledek : V = 60.00000 cm3"},
    {kTelesa, "VÁLEC", "V\n2\n1\n", " Výsledek : V = 6.28300 cm3"},
    {kTelesa, "KOULE", "S\n1\n1\n", " Výsledek : S = 12.56600 cm²"},
    {kTelesa, "KUŽEL", "V\n4\n3\n", " Výsledek : V = 37.69800 cm3"},
};
TEST(LeavesE2E, Solids) { WalkAll(kSolidsLeaves); }

// In the first four dialogs a 0 ends the list and is no operand: 1.5 × -2 × 3 stays -9. Division
// goes from left to right, 8 / 2 / 2 = 2. With a remainder, 7483 = 6 × 1247 + 1.
const std::vector<Leaf> kBasicArithmeticLeaves = {
    {kZakladni, "SČÍTÁNÍ", "-32.3 48 12 9 -2 0\n", " Výsledek je : 34.70000"},
    {kZakladni, "ODČÍTÁNÍ", "10 3 2 0\n", " Výsledek je : 5.00000"},
    {kZakladni, "DĚLENÍ", "8 2 2 0\n", " Výsledek je : 2.00000"},
    {kZakladni, "NÁSOBENÍ", "1.5 -2 3 0\n", " Výsledek je : -9.00000"},
    {kZakladni, "MOCNINA", "2\n10\n", " Výsledek je : 1024.00000000000"},
    {kZakladni, "ODMOCNINA", "27\n3\n0\n", " Výsledek je : 3"},
    {kZakladni, "DĚLENÍ S OCÁSKEM", "7483\n6\n", " 7483 : 6 = 1247 (1)"},
    {kZakladni, "NÁSOBENÍ S MEZIVÝPOČTY", "123\n45\n", " 5535  ║"},
};
TEST(LeavesE2E, BasicArithmetic) { WalkAll(kBasicArithmeticLeaves); }

// The fraction dialogs are known by their row of bars, as numerators and denominators stand on
// other rows. A bar grows with its numbers: 2/3 × 3/4 = 6/12 has a four-character bar before 1/2
// with three. Whole results have no bar: 1/2 : 1/4 = 4/2 = 2, and 1/2 - 1/2 = 0.
const std::vector<Leaf> kFractionsAndPrimesLeaves = {
    {kZlomky, "SČÍTÁNÍ ZLOMKŮ", "1\n2\n1\n3\n", " ─── + ─── = ─── = ───"},
    {kZlomky, "ODČÍTÁNÍ ZLOMKŮ", "1\n2\n1\n2\n", " ─── - ─── = ─── = 0"},
    {kZlomky, "DĚLENÍ ZLOMKŮ", "1\n2\n1\n4\n", " ─── : ─── = ─── = 2"},
    {kZlomky, "NÁSOBENÍ ZLOMKŮ", "2\n3\n3\n4\n", " ─── * ─── = ──── = ───"},
    {kZlomky, "ÚPRAVA ZLOMKU NA ZÁKL. TVAR", "6\n8\n", " ─── = ───"},
    {kZlomky, "ÚPRAVA ČÍSLA NA ZLOMEK", "2.5\n", " 2.5 = ──── = ───"},
    {kZlomky, "SMÍŠENÉ ČÍSLO => ZLOMEK", "1\n1\n2\n", " 1─── = ───"},
    {kZlomky, "ZLOMEK => SMÍŠENÉ ČÍSLO", "7\n3\n", " ─── = 2───"},
    {kPrvocisla, "JE ČÍSLO PRVOČÍSLO?", "7\n", " Toto číslo je prvočíslo"},
    {kPrvocisla, "ROZKLAD ČÍSLA NA PRVOČINITELE", "360\n", " 360 = 2*2*2*3*3*5"},
    {kPrvocisla, "TABULKA PRVOČÍSEL V INTERVALU <A;B>", "1\n10\n", "║ 2 3 5 7"},
};
TEST(LeavesE2E, FractionsAndPrimes) { WalkAll(kFractionsAndPrimesLeaves); }

// The roots are (3 ± √(9 - 8)) / 2, the larger one first. The three percentage leaves turn one
// relation round, 20 % of 150 = 30, and in the last 50 % of 20 % is 10 %.
const std::vector<Leaf> kEquationsAndPercentagesLeaves = {
    {kRovnice, "VÝPOČET KOŘENŮ KVADRATICKÉ ROVNICE", "1\n-3\n2\n", " Výsledek : X1 = 2.00000    X2 = 1.00000"},
    {kRovnice, "2 ROVNICE O 2 NEZNÁMÝCH", "1 1 3\n1 -1 1\n", " X=2.00000   Y=1.00000"},
    {kProcenta, "PROCENTOVÁ ČÁST", "20\n150\n", " 20.00% z 150.00 = 30.000"},
    {kProcenta, "VÝPOČET ZÁKLADU", "20\n30\n", " 20.00% = 30.00  100% = 150.000"},
    {kProcenta, "VÝPOČET POČTU PROCENT", "150\n30\n", " 100% = 150.00    30.000 = 20.000%"},
    {kProcenta, "x% z y% je ?%", "b\n50\n20\n", " Výsledek : B = 10.00000 % z A"},
};
TEST(LeavesE2E, EquationsAndPercentages) { WalkAll(kEquationsAndPercentagesLeaves); }

// The leading 2 of the divisor dialog is how many numbers follow: as a number itself it would
// bring the result 6 down to 2. The 0 ends the average's list and is not counted, (23.2 + 5) / 2 =
// 14.1. Leaves with no keys show their table at once.
const std::vector<Leaf> kOtherArithmeticLeaves = {
    {kAritmetikaOstatni, "NEJMENŠÍ SPOLEČNÝ NÁSOBEK", "2\n4\n6\n", " Výsledek je : 2*2*3 = 12"},
    {kAritmetikaOstatni, "NEJVĚTŠÍ SPOLEČNÝ DĚLITEL", "2\n12\n18\n", " Výsledek je : 2*3 = 6"},
    {kAritmetikaOstatni, "MALÁ NÁSOBILKA", "", "║10  20  30  40  50  60  70  80  90 100 ║"},
    {kAritmetikaOstatni, "VELKÁ NÁSOBILKA", "", "║ 20  40  60  80 100 120 140 160 180 200 ║"},
    {kAritmetikaOstatni, "PŘEVODY MEZI SOUSTAVAMI", "255\n16\n", " 255(16) = FF"},
    {kAritmetikaOstatni, "ŘÍMSKÉ ČÍSLICE", "", "║ 1000...M ║"},
    {kAritmetikaOstatni, "ARITMETICKÝ PRŮMĚR", "23.2\n5\n0\n", " Výsledek je : 14.100"},
    {kAritmetikaOstatni, "ČÍSELNÉ OBORY", "", " Komplexní čísla  - C={R;√-2}"},
};
TEST(LeavesE2E, OtherArithmetic) { WalkAll(kOtherArithmeticLeaves); }

// The lever gives 1 × 100 / 2 = 50 and the vessels 100 × 2 / 10 = 20. The free fall of 20 m agrees
// with 10 × 2² / 2, and density is 15 / 2 = 7.5, the mass typed second.
const std::vector<Leaf> kMechanicsLeaves = {
    {kSila, "PÁKA", "F\n2 1 100\n", " Výsledek je : 50.0 N ."},
    {kSila, "SPOJENÉ NÁDOBY", "F1\n100 2 10\n", " Výsledná hodnota  je : 20.00000 daných jednotek."},
    {kPohyb, "ROVNOMĚRNÝ PŘÍMOČARÝ POHYB", "D\n4\n2.5\n", " Dráha je : 10.00000 m."},
    {kPohyb, "ROVNOMĚRNĚ ZRYCHLENÝ POHYB", "d\n2\n4\n", " Dráha je : 8.00000 m."},
    {kPohyb, "VOLNÝ PÁD", "d\nz\n2\n", " Dráha je : 20.00000 m."},
    {kVzorce, "VÝPOČTY HUSTOTY", "Hustota\n2\n15\n", " Výsledná hustota je : 7.5 kg/m3."},
};
TEST(LeavesE2E, Mechanics) { WalkAll(kMechanicsLeaves); }

// Resistors in parallel and capacitors in series share one formula, 10 × 40 / (10 + 40) = 8, while
// the other two pairs are plain sums. The wire gives 0.017 × 100 / 1.5 = 1.13333.
const std::vector<Leaf> kElectricityLeaves = {
    {kElektrina, "OHMŮV ZÁKON", "?\n12\n4\n", " Výsledné I = 3.00000"},
    {kOdpor, "SÉRIOVÝ SOUČET REZISTORŮ", "120\n135\n", " Výsledný odpor je : 255.00000 ohmů."},
    {kOdpor, "PARALELNÍ SOUČET REZISTORŮ", "10\n40\n", " Výsledný odpor je : 8.00000 ohmů."},
    {kOdpor, "ODPOR DRÁTU", "1.5\n100\n0.017\n", " Výsledný odpor je : 1.13333 ohmů."},
    {kKapacita, "SÉRIOVÝ SOUČET KONDENZÁTORŮ", "10\n40\n", " Výsledná kapacita je : 8.00000 daných jednotek."},
    {kKapacita, "PARALELNÍ SOUČET KONDENZÁTORŮ", "1.5\n2.25\n", " Výsledná kapacita je : 3.75000 daných jednotek."},
};
TEST(LeavesE2E, Electricity) { WalkAll(kElectricityLeaves); }

// The speed is not an even 10, since 36 × 0.27778 = 10.00008; the power equals 100 / 0.7355. Mixed
// letter case in the typed units must be accepted, and the result still shows the program's own
// spelling, HP for hp.
const std::vector<Leaf> kUnitConversionsLeaves = {
    {kPrevody, "JEDNOTKY DÉLKY", "23 cm dm\n", " Výsledek je : 2.30000 dm."},
    {kPrevody, "JEDNOTKY ČASU", "2 h m\n", " Výsledek je : 120.00000 m."},
    {kPrevody, "JEDNOTKY PLOCHY", "3 a m2\n", " Výsledek je : 300.00000 m2."},
    {kPrevody, "JEDNOTKY OBJEMU", "1 hl m3\n", " Výsledek je : 0.10000 m3."},
    {kOstatniJednotky, "JEDNOTKY RYCHLOSTI", "36 kmh m/s\n", " Výsledek je : 10.00008 m/s."},
    {kOstatniJednotky, "JEDNOTKY VÝKONU", "100 KW hp\n", " Výsledek je : 135.96193 HP."},
    {kOstatniJednotky, "JEDNOTKY HUSTOTY", "1 G/cm3 g/CM3\n", " Výsledek je : 1.00000 g/cm3."},
};
TEST(LeavesE2E, UnitConversions) { WalkAll(kUnitConversionsLeaves); }

// These leaves ask nothing, so the walk only looks for a line of the text. O PROGRAMU closes on
// the usual key, the other three on Enter.
const std::vector<Leaf> kTextsAndAboutLeaves = {
    {kFyzikaOstatni, "TABULKA VELIČIN", "", "ZÁKLADNÍ VELIČINY A JEDNOTKY SOUSTAVY SI", kEnter},
    {kFyzika, "KOMENTÁŘ", "", "KOMENTÁŘ K FYZIKÁLNÍM VÝPOČTŮM", kEnter},
    {kHelp, "O PROGRAMU", "", " Tým VELDOR => veldor@example.org"},
    {kHelp, "EULA", "", "LICENČNÍ PODMÍNKY PROGRAMU VELDOR", kEnter},
};
TEST(LeavesE2E, TextsAndAbout) { WalkAll(kTextsAndAboutLeaves); }

// The table holds every leaf of the menu tree: a leaf added to the tree needs its walk here.
TEST(LeavesE2E, TheTablesHoldEveryLeafOfTheTree) {
  std::set<std::vector<int>> walked;
  // A new group has to be added to this list as well, or its leaves are reported as having no
  // walk.
  for (const std::vector<Leaf>* group :
       {&kAnglesLeaves, &kFunctionsAndPythagorasLeaves, &kPlaneFiguresLeaves, &kSolidsLeaves,
        &kBasicArithmeticLeaves, &kFractionsAndPrimesLeaves, &kEquationsAndPercentagesLeaves,
        &kOtherArithmeticLeaves, &kMechanicsLeaves, &kElectricityLeaves, &kUnitConversionsLeaves,
        &kTextsAndAboutLeaves}) {
    for (const Leaf& leaf : *group) {
      // DownsTo turns the labels into Down counts, the form CollectLeaves produces, so that the
      // two sets can be compared. A second insert of the same path gives false and is reported.
      EXPECT_TRUE(walked.insert(DownsTo(PathOf(leaf))).second) << "walked twice: " << leaf.result;
    }
  }
  std::set<std::vector<int>> leaves;
  CollectLeaves(MainMenuTree(), {}, leaves);
  // Comparing in both directions matters: equal counts alone would hide one missing leaf balanced
  // by one wrong walk.
  const std::set<std::vector<int>> unwalked = Without(leaves, walked);
  EXPECT_TRUE(unwalked.empty()) << "leaves with no walk:\n" << Named(unwalked);
  const std::set<std::vector<int>> no_leaves = Without(walked, leaves);
  // The names are put together only when the check fails, as the streamed message is not evaluated
  // otherwise.
  EXPECT_TRUE(no_leaves.empty()) << "walks to entries that are no leaf:\n" << Named(no_leaves);
}

}  // namespace
}  // namespace veldor::e2e
