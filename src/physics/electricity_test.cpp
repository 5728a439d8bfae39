/*
 * Drives the electricity dialogs with typed lines and compares the rows and message boxes they
 * show; ReciprocalTotal is also called directly. An input string answers the prompts in order, one
 * line each, so the Ohm cases read as I, U, R with "?" for the value to compute. The Ohm cases
 * depend on two separate rules: a line that is exactly "0" is asked again, while other text
 * without a usable number counts as 0 and may end in a division by zero.
 */
#include "physics/electricity.h"

#include <cstdint>
#include <limits>
#include <numeric>

#include "dialog_probe.h"
#include "golden_dialogs.h"

namespace veldor {
namespace {

class ElectricityTest : public DialogTest {};

TEST_F(ElectricityTest, OhmComputesTheValueMarkedWithAQuestionMark) {
  ExpectResultRows(OhmCalc, {
                                {"?\n12\n4\n", " Zadejte R : 4", " Výsledné I = 3.00000"},
                                {"2\n?\n4\n", " Zadejte R : 4", " Výsledné U = 8.00000"},
                                {"2\n12\n?\n", " Zadejte R : ?", " Výsledné R = 6.00000"},
                                {"? and the rest\n12\n4\n", " Zadejte R : 4", " Výsledné I = 3.00000"},
                                {"  ?\n12\n4\n", " Zadejte R : 4", " Výsledné I = 3.00000"},
                                {"?\n12 \n4\n", " Zadejte R : 4", " Výsledné I = 0.00000"},
                                {"?\n?\n4\n", " Zadejte R : 4", " Výsledné I = 0.00000 Výsledné U = 0.00000"},
                                {"0\n2\n0.0\n?\n", " Zadejte R : ?", " Výsledné R = 0.00000"},
                                {"0\n3\n12\n?\n", " Zadejte R : ?", " Výsledné R = 4.00000"},
                            });
}

TEST_F(ElectricityTest, OhmAsksAgainWhileTheAnswerIsExactlyZero) {
  Type("0\n0\n?\n0\n12\n0\n4\n");
  RunToWait(OhmCalc);
  EXPECT_EQ(DialogRows(), (std::vector<std::string>{" Zadejte U : 0", " Zadejte U : 12", " Zadejte R : 0",
                                                    " Zadejte R : 4", " Výsledné I = 3.00000"}));
  // No key left over shows that each repeated prompt took exactly one line.
  EXPECT_EQ(KeysLeft(), 0u);
}

// The divisor is 0 in each input, though never typed as a plain "0": "abc", "x", "00", "0.0" and a
// second "?" all count as 0.
TEST_F(ElectricityTest, OhmRefusesToDivideByZero) {
  // The result already written stays behind the box until the window closes.
  ExpectBox(OhmCalc, {"?\n12\nabc\n", "?\n12\n0.0\n", "x\n5\n?\n", "?\n12\n?\n", "00\n5\n?\n"},
            "Nelze dělit nulou");
  Type("0.0\n?\n?\n");
  RunToWait(OhmCalc);
  EXPECT_EQ(DialogRow(15), " Výsledné U = 0.00000");
  EXPECT_EQ(TrimmedPart(20, 5, 75), "Nelze dělit nulou");
  CloseWindowsTo(0);
}

// Only a first word that is exactly "?" marks the unknown. "?x" and "?3" do not, so no formula
// runs and the dialog ends as not computed.
TEST_F(ElectricityTest, OhmWithoutAQuestionMarkIsAnInputError) {
  ExpectInputErrorBox(OhmCalc, {"1\n2\n3\n", "?x\n2\n3\n", "1\n2\n?3\n"});
}

// The two inputs leave OhmCalc by different paths: the first through EndPhysicsDialog with nothing
// computed, the second through the early return for a zero divisor.
TEST_F(ElectricityTest, TheKeyThatClosesTheBoxStaysForTheMenus) {
  ExpectBoxKeyKept({OhmCalc}, "1\n2\n3\n");
  ExpectBoxKeyKept({OhmCalc}, "?\n12\nx\n");
}

// "1.5 9" counts as 1.5, so the sum with -0.5 is 1. "$A" is read as hexadecimal 10: 1/10 - 1/40 =
// 3/40, which gives 13.33333. Negative values are accepted as long as the reciprocals do not
// cancel.
TEST_F(ElectricityTest, ResistorsCapacitorsAndWire) {
  ExpectResultRows(SeriesResistorsCalc,
                   {{"120\n135\n", " Zadejte R2 : 135", " Výsledný odpor je : 255.00000 ohmů."},
                    {"1.5 9\n-0.5\n", " Zadejte R2 : -0.5", " Výsledný odpor je : 1.00000 ohmů."}});
  ExpectResultRows(ParallelResistorsCalc,
                   {{"120\n135\n", " Zadejte R2 : 135", " Výsledný odpor je : 63.52941 ohmů."},
                    {"10\n40\n", " Zadejte R2 : 40", " Výsledný odpor je : 8.00000 ohmů."},
                    {"$A\n-40\n", " Zadejte R2 : -40", " Výsledný odpor je : 13.33333 ohmů."}});
  ExpectResultRows(SeriesCapacitorsCalc,
                   {{"10\n40\n", " Zadejte C2 : 40", " Výsledná kapacita je : 8.00000 daných jednotek."}});
  ExpectResultRows(ParallelCapacitorsCalc, {{"1.5\n2.25\n", " Zadejte C2 : 2.25",
                                             " Výsledná kapacita je : 3.75000 daných jednotek."}});
  ExpectResultRows(WireResistanceCalc,
                   {{"1.5\n100\n0.017\n", " Zadejte měrný elektrický odpor (viz tabulky ZŠ) : 0.017",
                     " Výsledný odpor je : 1.13333 ohmů."}});
}

// The exact fraction 1/a + 1/b with its common multiple in 64 bits: large and coprime
// values whose 32-bit products would overflow give the right total.
TEST_F(ElectricityTest, ReciprocalTotalOfLargeValues) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::int32_t a, b;
  } cases[] = {{120, 135}, {1, 1},     {max, max - 1}, {max, max},
               {min, max}, {min, min}, {65537, 65539}, {-7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    const long double exact = 1.0L / (1.0L / c.a + 1.0L / c.b);
    // The tolerance is relative because the totals range from 0.5 for 1 and 1 to about 4.6e18 for
    // min and max.
    EXPECT_NEAR(ReciprocalTotal(c.a, c.b).value(), static_cast<double>(exact),
                std::abs(static_cast<double>(exact)) * 1e-12);
  }
  Type("2147483647\n2147483646\n");
  RunToWait(ParallelResistorsCalc);
  // The exact total is close to 1073741823.25. The expected row carries eleven significant digits,
  // hence .3, and fills up the five decimals with zeros.
  EXPECT_EQ(LastDialogRow(), " Výsledný odpor je : 1073741823.30000 ohmů.");
  CloseWindowsTo(0);
}

// 2147483648 is one too large for a whole-number answer. 1e38 is accepted twice, yet the sum 2e38
// is out of range. Inputs with a single line stop at the first prompt, so they need no second
// value.
TEST_F(ElectricityTest, FaultsOfTheFormulasAndTheNumbers) {
  ExpectFaults({
      {ParallelResistorsCalc, "12.5\n", "Chyba v zadání"},
      {ParallelResistorsCalc, "2147483648\n", "Chyba v zadání"},
      {ParallelResistorsCalc, "0\n5\n", "Nelze dělit nulou"},
      {ParallelResistorsCalc, "5\n-5\n", "Nelze dělit nulou"},
      {SeriesCapacitorsCalc, "5\n0\n", "Nelze dělit nulou"},
      {SeriesCapacitorsCalc, "-3\n3\n", "Nelze dělit nulou"},
      {WireResistanceCalc, "0\n100\n0.017\n", "Nelze dělit nulou"},
      {SeriesResistorsCalc, "1e38\n1e38\n", "Výsledek je mimo rozsah"},
      {ParallelCapacitorsCalc, "1,5\n", "Chyba v zadání"},
      {OhmCalc, "1e30\n?\n1e30\n", "Výsledek je mimo rozsah"},
  });
}

TEST_F(ElectricityTest, TheWindowsTexts) {
  ExpectGoldenDialogs(*this, {
                                 {OhmCalc, "2\n?\n4\n", "ohm"},
                                 {SeriesResistorsCalc, "120\n135\n", "series_resistors"},
                                 {ParallelResistorsCalc, "120\n135\n", "parallel_resistors"},
                                 {SeriesCapacitorsCalc, "10\n40\n", "series_capacitors"},
                                 {ParallelCapacitorsCalc, "1.5\n2.25\n", "parallel_capacitors"},
                                 {WireResistanceCalc, "1.5\n100\n0.017\n", "wire_resistance"},
                             });
}

}  // namespace
}  // namespace veldor
