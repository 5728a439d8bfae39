// The whole menu tree, one line per entry. Menus are defined from the leaves up so that each
// submenu exists before the menu that opens it.
#include "menus/menu_tree.h"

#include "arithmetic/angle_arithmetic.h"
#include "arithmetic/angle_conversions.h"
#include "arithmetic/equations.h"
#include "arithmetic/fractions.h"
#include "arithmetic/lcm_gcd.h"
#include "arithmetic/linear_function.h"
#include "arithmetic/list_operation.h"
#include "arithmetic/long_division.h"
#include "arithmetic/long_multiplication.h"
#include "arithmetic/mean.h"
#include "arithmetic/number_bases.h"
#include "arithmetic/number_sets.h"
#include "arithmetic/percentages.h"
#include "arithmetic/power_root.h"
#include "arithmetic/primes.h"
#include "arithmetic/roman_numerals.h"
#include "arithmetic/times_tables.h"
#include "arithmetic/trig.h"
#include "geometry/geometry.h"
#include "menus/program_screens.h"
#include "menus/text_viewer.h"
#include "physics/density.h"
#include "physics/electricity.h"
#include "physics/force.h"
#include "physics/motion.h"
#include "platform/cp_text.h"
#include "units/unit_calcs.h"

namespace veldor {
namespace {

// KAPACITA (depth 4)
const Menu kKapacita{{
    {" SÉRIOVÝ SOUČET KONDENZÁTORŮ"_cp, kWhite, Target(SeriesCapacitorsCalc)},
    {" PARALELNÍ SOUČET KONDENZÁTORŮ "_cp, kWhite, Target(ParallelCapacitorsCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ODPOR (depth 4)
const Menu kOdpor{{
    {" SÉRIOVÝ SOUČET REZISTORŮ"_cp, kWhite, Target(SeriesResistorsCalc)},
    {" PARALELNÍ SOUČET REZISTORŮ "_cp, kWhite, Target(ParallelResistorsCalc)},
    {" ODPOR DRÁTU"_cp, kWhite, Target(WireResistanceCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// POHYB (depth 4)
const Menu kPohyb{{
    {" ROVNOMĚRNÝ PŘÍMOČARÝ POHYB"_cp, kWhite, Target(UniformMotionCalc)},
    {" ROVNOMĚRNĚ ZRYCHLENÝ POHYB "_cp, kWhite, Target(AcceleratedMotionCalc)},
    {" VOLNÝ PÁD "_cp, kWhite, Target(FreeFallCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// SÍLA (depth 4)
const Menu kSila{{
    {" PÁKA"_cp, kWhite, Target(LeverCalc)},
    {" SPOJENÉ NÁDOBY "_cp, kWhite, Target(VesselsCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// OSTATNÍ JEDNOTKY (depth 3)
const Menu kOstatniJednotky{{
    {" JEDNOTKY RYCHLOSTI "_cp, kWhite, Target(SpeedUnitsCalc)},
    {" JEDNOTKY VÝKONU "_cp, kWhite, Target(PowerUnitsCalc)},
    {" JEDNOTKY HUSTOTY"_cp, kWhite, Target(DensityUnitsCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ELEKTŘINA (depth 3)
const Menu kElektrina{{
    {" OHMŮV ZÁKON "_cp, kWhite, Target(OhmCalc)},
    {" ODPOR "_cp, kWhite, Submenu(kOdpor)},
    {" KAPACITA "_cp, kWhite, Submenu(kKapacita)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// MECHANIKA (depth 3)
const Menu kMechanika{{
    {" SÍLA"_cp, kWhite, Submenu(kSila)},
    {" POHYB "_cp, kWhite, Submenu(kPohyb)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// OSTATNÍ in GEOMETRIE (depth 3)
const Menu kGeometrieOstatni{{
    {" VÝPOČET PYTHAGOROVY VĚTY "_cp, kWhite, Target(PythagorasCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// PROSTOROVÉ ÚTVARY - TĚLESA (depth 3)
const Menu kTelesa{{
    {" KRYCHLE "_cp, kWhite, Target(CubeCalc)},
    {" KVÁDR "_cp, kWhite, Target(CuboidCalc)},
    {" JEHLAN "_cp, kWhite, Target(PyramidCalc)},
    {" HRANOL "_cp, kWhite, Target(PrismCalc)},
    {" VÁLEC "_cp, kWhite, Target(CylinderCalc)},
    {" KOULE "_cp, kWhite, Target(SphereCalc)},
    {" KUŽEL "_cp, kWhite, Target(ConeCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// PLOŠNÉ ÚTVARY (depth 3)
const Menu kPlosneUtvary{{
    {" ČTVEREC "_cp, kWhite, Target(SquareCalc)},
    {" OBDELNÍK "_cp, kWhite, Target(RectangleCalc)},
    {" KOSOČTVEREC"_cp, kWhite, Target(RhombusCalc)},
    {" PRAVIDELNÝ MNOHOÚHELNÍK "_cp, kWhite, Target(RegularPolygonCalc)},
    {" TROJÚHELNÍK "_cp, kWhite, Target(TriangleCalc)},
    {" KRUH "_cp, kWhite, Target(CircleCalc)},
    {" ROVNOBĚŽNÍK "_cp, kWhite, Target(ParallelogramCalc)},
    {" LICHOBĚŽNÍK "_cp, kWhite, Target(TrapezoidCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// FUNKCE (depth 3)
const Menu kFunkce{{
    {" GONIOMETRICKÉ FUNKCE "_cp, kWhite, Target(TrigCalc)},
    {" TABULKA LINEÁRNÍ FUNKCE "_cp, kWhite, Target(LinearFunctionCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ÚHLY (depth 3)
const Menu kUhly{{
    {" SČÍTÁNÍ ÚHLŮ "_cp, kWhite, Target([] { AngleSumCalc('+'); })},
    {" ODČÍTÁNÍ ÚHLŮ "_cp, kWhite, Target([] { AngleSumCalc('-'); })},
    {" TYPY ÚHLŮ "_cp, kWhite, Target(AngleTypesCalc)},
    {" PŘEVOD: STUPNĚ=>RADIÁNY "_cp, kWhite, Target(DegreesToRadiansCalc)},
    {" PŘEVOD: RADIÁNY=>STUPNĚ "_cp, kWhite, Target(RadiansToDegreesCalc)},
    {" PŘEVOD: MINUTY,VTEŘINY=>DESETINNÁ ČÁST STUPNĚ "_cp, kWhite, Target(DmsToDecimalCalc)},
    {" PŘEVOD: DESETINNÁ ČÁST STUPNĚ=>MINUTY,VTEŘINY "_cp, kWhite, Target(DecimalToDmsCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// OSTATNÍ in ARITMETIKA (depth 3)
const Menu kAritmetikaOstatni{{
    {" NEJMENŠÍ SPOLEČNÝ NÁSOBEK "_cp, kWhite, Target(LcmCalc)},
    {" NEJVĚTŠÍ SPOLEČNÝ DĚLITEL"_cp, kWhite, Target(GcdCalc)},
    {" MALÁ NÁSOBILKA"_cp, kWhite, Target(SmallTimesTableCalc)},
    {" VELKÁ NÁSOBILKA"_cp, kWhite, Target(LargeTimesTableCalc)},
    {" PŘEVODY MEZI SOUSTAVAMI"_cp, kWhite, Target(BaseConversionCalc)},
    {" ŘÍMSKÉ ČÍSLICE"_cp, kWhite, Target(RomanNumeralsCalc)},
    {" ARITMETICKÝ PRŮMĚR"_cp, kWhite, Target(MeanCalc)},
    {" ČÍSELNÉ OBORY"_cp, kWhite, Target(NumberSetsCalc)},
    {" ZPĚT "_cp, kRed, Leave()},
}};

// PROCENTA (depth 3)
const Menu kProcenta{{
    {" PROCENTOVÁ ČÁST "_cp, kWhite, Target(PercentPartCalc)},
    {" VÝPOČET ZÁKLADU"_cp, kWhite, Target(PercentBaseCalc)},
    {" VÝPOČET POČTU PROCENT "_cp, kWhite, Target(PercentRateCalc)},
    {" x% z y% je ?%"_cp, kWhite, Target(PercentChainCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ROVNICE (depth 3)
const Menu kRovnice{{
    {" VÝPOČET KOŘENŮ KVADRATICKÉ ROVNICE "_cp, kWhite, Target(QuadraticCalc)},
    {" 2 ROVNICE O 2 NEZNÁMÝCH"_cp, kWhite, Target(LinearSystemCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// PRVOČÍSLA (depth 3)
const Menu kPrvocisla{{
    {" JE ČÍSLO PRVOČÍSLO?"_cp, kWhite, Target(PrimeTestCalc)},
    {" ROZKLAD ČÍSLA NA PRVOČINITELE "_cp, kWhite, Target(PrimeFactorsCalc)},
    {" TABULKA PRVOČÍSEL V INTERVALU <A;B> "_cp, kWhite, Target(PrimeTableCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ZLOMKY (depth 3)
const Menu kZlomky{{
    {" SČÍTÁNÍ ZLOMKŮ"_cp, kWhite, Target([] { FractionArithmeticCalc('+'); })},
    {" ODČÍTÁNÍ ZLOMKŮ"_cp, kWhite, Target([] { FractionArithmeticCalc('-'); })},
    {" DĚLENÍ ZLOMKŮ"_cp, kWhite, Target([] { FractionArithmeticCalc(':'); })},
    {" NÁSOBENÍ ZLOMKŮ"_cp, kWhite, Target([] { FractionArithmeticCalc('*'); })},
    {" ÚPRAVA ZLOMKU NA ZÁKL. TVAR "_cp, kWhite, Target(FractionReduceCalc)},
    {" ÚPRAVA ČÍSLA NA ZLOMEK "_cp, kWhite, Target(DecimalToFractionCalc)},
    {" SMÍŠENÉ ČÍSLO => ZLOMEK "_cp, kWhite, Target(MixedToFractionCalc)},
    {" ZLOMEK => SMÍŠENÉ ČÍSLO "_cp, kWhite, Target(FractionToMixedCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ZAKLADNÍ POČÍTÁNÍ (depth 3)
const Menu kZakladniPocitani{{
    {" SČÍTÁNÍ "_cp, kWhite, Target([] { ListOperation('+'); })},
    {" ODČÍTÁNÍ "_cp, kWhite, Target([] { ListOperation('-'); })},
    {" DĚLENÍ "_cp, kWhite, Target([] { ListOperation(':'); })},
    {" NÁSOBENÍ "_cp, kWhite, Target([] { ListOperation('*'); })},
    {" MOCNINA "_cp, kWhite, Target(PowerCalc)},
    {" ODMOCNINA "_cp, kWhite, Target(RootCalc)},
    {" DĚLENÍ S OCÁSKEM "_cp, kWhite, Target(LongDivisionCalc)},
    {" NÁSOBENÍ S MEZIVÝPOČTY "_cp, kWhite, Target(LongMultiplicationCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// OSTATNÍ in FYZIKA (depth 2)
const Menu kFyzikaOstatni{{
    {" TABULKA VELIČIN "_cp, kWhite, Target([] { ShowTextFile(kPhysicsTableViewer); })},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// PŘEVODY JEDNOTEK (depth 2)
const Menu kPrevodyJednotek{{
    {" JEDNOTKY DÉLKY "_cp, kWhite, Target(LengthUnitsCalc)},
    {" JEDNOTKY ČASU "_cp, kWhite, Target(TimeUnitsCalc)},
    {" JEDNOTKY PLOCHY "_cp, kWhite, Target(AreaUnitsCalc)},
    {" JEDNOTKY OBJEMU "_cp, kWhite, Target(VolumeUnitsCalc)},
    {" OSTATNÍ JEDNOTKY "_cp, kWhite, Submenu(kOstatniJednotky)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// VÝPOČTY VZORCŮ (depth 2)
const Menu kVypoctyVzorcu{{
    {" MECHANIKA "_cp, kWhite, Submenu(kMechanika)},
    {" ELEKTŘINA "_cp, kWhite, Submenu(kElektrina)},
    {" VÝPOČTY HUSTOTY "_cp, kWhite, Target(DensityCalc)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// GEOMETRIE (depth 2)
const Menu kGeometrie{{
    {" ÚHLY "_cp, kWhite, Submenu(kUhly)},
    {" FUNKCE "_cp, kWhite, Submenu(kFunkce)},
    {" PLOŠNÉ ÚTVARY "_cp, kWhite, Submenu(kPlosneUtvary)},
    {" PROSTOROVÉ ÚTVARY - TĚLESA "_cp, kWhite, Submenu(kTelesa)},
    {" OSTATNÍ "_cp, kWhite, Submenu(kGeometrieOstatni)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// ARITMETIKA (depth 2)
const Menu kAritmetika{{
    {" ZAKLADNÍ POČÍTÁNÍ "_cp, kWhite, Submenu(kZakladniPocitani)},
    {" ZLOMKY "_cp, kWhite, Submenu(kZlomky)},
    {" PRVOČÍSLA "_cp, kWhite, Submenu(kPrvocisla)},
    {" ROVNICE "_cp, kWhite, Submenu(kRovnice)},
    {" PROCENTA"_cp, kWhite, Submenu(kProcenta)},
    {" OSTATNÍ "_cp, kWhite, Submenu(kAritmetikaOstatni)},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// HELP (depth 1)
const Menu kHelp{{
    {" O PROGRAMU  "_cp, kWhite, Target(AboutBox)},
    {" EULA"_cp, kWhite, Target([] { ShowTextFile(kLicenceViewer); })},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// FYZIKA (depth 1)
const Menu kFyzika{{
    {" VÝPOČTY VZORCŮ "_cp, kWhite, Submenu(kVypoctyVzorcu)},
    {" PŘEVODY JEDNOTEK "_cp, kWhite, Submenu(kPrevodyJednotek)},
    {" OSTATNÍ "_cp, kWhite, Submenu(kFyzikaOstatni)},
    {" KOMENTÁŘ "_cp, kRed, Target([] { ShowTextFile(kPhysicsCommentViewer); })},
    {" ZPĚT   "_cp, kRed, Leave()},
}};

// MATEMATIKA (depth 1)
const Menu kMatematika{{
    {" ARITMETIKA "_cp, kWhite, Submenu(kAritmetika)},
    {" GEOMETRIE  "_cp, kWhite, Submenu(kGeometrie)},
    {"    ZPĚT   "_cp, kRed, Leave()},
}};

// main menu (depth 0)
const Menu kMainMenu{{
    {" MATEMATIKA "_cp, kWhite, Submenu(kMatematika)},
    {"   FYZIKA   "_cp, kWhite, Submenu(kFyzika)},
    {"    HELP    "_cp, kRed, Submenu(kHelp)},
    {"   KONEC!   "_cp, kRed, Leave()},
}};

}  // namespace

// The reference stays valid for the whole run, and submenus are reached from it through the
// pointers in their entries' actions. Entry order is behaviour as well as looks: RunMenu uses the
// bar's position as the index into the entries, and the tests press Up once from the first entry
// to reach the leaving one, so that entry has to stay last. The tree holds no positions; they
// follow from the depth, so SÍLA at depth 4 opens at column 25, row 14. The tree test expects 27
// menus, a number that changes with each menu added or removed.
const Menu& MainMenuTree() { return kMainMenu; }

}  // namespace veldor
