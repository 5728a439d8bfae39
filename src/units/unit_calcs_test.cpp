/*
 * Drives the unit converters with typed keys and checks what they leave on the screen. The tables
 * of requests go through ExpectRows, which runs a converter once per request, reads the lowest
 * dialog row while the window still stands, and closes it before the next one. The expected
 * numbers therefore cover the whole path from the typed text through the unit tables to the five
 * printed decimals. The last tests look at the full windows, at the closing key and at a fault.
 */
#include "units/unit_calcs.h"

#include <functional>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "golden_dialogs.h"
#include "harness.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

// The request stands without its Enter, which ExpectRows adds. The row begins with the window's
// leading blank, because only trailing blanks are cut before the comparison.
struct Conversion {
  const char* request;
  const char* row;  // the result row as it stands in the window
};

class UnitCalcsTest : public ScreenTest {
 protected:
  // Types each request into the converter and compares the row it writes.
  void ExpectRows(const std::function<void()>& calc, const std::vector<Conversion>& cases) {
    for (const Conversion& c : cases) {
      SCOPED_TRACE(c.request);
      Type(std::string(c.request) + "\n");
      // No closing key has been typed, so the converter is left by an exception at its closing
      // wait and its window stays open to be read.
      RunToWait(calc);
      EXPECT_EQ(LastDialogRow(), c.row);
      // Must come after the row is read, and before the next request, which would otherwise open
      // its dialog over this one.
      CloseWindowsTo(0);
    }
  }
};

TEST_F(UnitCalcsTest, Length) {
  // 23 cm to dm divides by 100 / 10 and gives 2.3. A number that is missing or malformed counts as
  // 0 when both units are known, so "cm dm" still gets a result row, while a missing or unknown
  // unit and a minus sign end in the text for an unknown conversion.
  ExpectRows(LengthUnitsCalc, {
                                  {"23 cm dm", " Výsledek je : 2.30000 dm."},
                                  {"23 CM DM", " Výsledek je : 2.30000 dm."},
                                  {"1 km mm", " Výsledek je : 1000000.00000 mm."},
                                  {"250 mm m", " Výsledek je : 0.25000 m."},
                                  {"3 m cm", " Výsledek je : 300.00000 cm."},
                                  {"5 dm dm", " Výsledek je : 5.00000 dm."},
                                  {"1.2.3 cm dm", " Výsledek je : 0.00000 dm."},
                                  {"cm dm", " Výsledek je : 0.00000 dm."},
                                  {"23 cm", " Výsledek je :  Neznámý převod."},
                                  {"23 cm yd", " Výsledek je :  Neznámý převod."},
                                  {"-5 m km", " Výsledek je :  Neznámý převod."},
                              });
}

TEST_F(UnitCalcsTest, Time) {
  // "m" means the minute on both sides: 90 m to h divides by 3600 / 60 = 60 and gives 1.5, and
  // 2880 m to d divides by 1440 and gives 2. "min" is not a name in the table and is refused.
  ExpectRows(TimeUnitsCalc, {
                                {"90 m h", " Výsledek je : 1.50000 h."},
                                {"1 d s", " Výsledek je : 86400.00000 s."},
                                {"2 h m", " Výsledek je : 120.00000 m."},
                                {"2 D H", " Výsledek je : 48.00000 h."},
                                {"2880 m d", " Výsledek je : 2.00000 d."},
                                {"7 s s", " Výsledek je : 7.00000 s."},
                                {"1 min s", " Výsledek je :  Neznámý převod."},
                            });
}

TEST_F(UnitCalcsTest, Area) {
  // The target lists decide before the sizes are compared, so "1 a a" is refused although the two
  // sizes are equal, while "4 km2 km2" passes because km2 lists itself. "1 dm2 km2" is allowed,
  // but 1 / 1e8 is too small for five decimals and shows as 0.00000.
  ExpectRows(AreaUnitsCalc, {
                                {"23 mm2 cm2", " Výsledek je : 0.23000 cm2."},
                                {"1 km2 m2", " Výsledek je : 1000000.00000 m2."},
                                {"3 a m2", " Výsledek je : 300.00000 m2."},
                                {"250 m2 a", " Výsledek je : 2.50000 a."},
                                {"5 m2 ha", " Výsledek je : 0.00050 ha."},
                                {"2 HA M2", " Výsledek je : 20000.00000 m2."},
                                {"1 km2 dm2", " Výsledek je : 100000000.00000 dm2."},
                                {"1 dm2 km2", " Výsledek je : 0.00000 km2."},
                                {"4 km2 km2", " Výsledek je : 4.00000 km2."},
                                {"1 m2 mm2", " Výsledek je : 1000000.00000 mm2."},
                                {"1 mm2 km2", " Výsledek je :  Neznámý převod."},
                                {"1 km2 cm2", " Výsledek je :  Neznámý převod."},
                                {"1 a a", " Výsledek je :  Neznámý převod."},
                                {"1 ha ha", " Výsledek je :  Neznámý převod."},
                                {"1 a ha", " Výsledek je :  Neznámý převod."},
                                {"1 ha dm2", " Výsledek je :  Neznámý převod."},
                            });
}

TEST_F(UnitCalcsTest, Volume) {
  // A litre and a dm3 have the same size, so 7 passes through unchanged. "1500 CM3 L" divides by
  // 1e6 / 1e3 = 1000, and its unit comes out as "l" because the to-unit is written in lower case.
  ExpectRows(VolumeUnitsCalc, {
                                  {"500 l hl", " Výsledek je : 5.00000 hl."},
                                  {"1 hl dm3", " Výsledek je : 100.00000 dm3."},
                                  {"1 hl m3", " Výsledek je : 0.10000 m3."},
                                  {"7 l dm3", " Výsledek je : 7.00000 dm3."},
                                  {"2 m3 hl", " Výsledek je : 20.00000 hl."},
                                  {"1 m3 mm3", " Výsledek je : 1000000000.00000 mm3."},
                                  {"1500 CM3 L", " Výsledek je : 1.50000 l."},
                                  {"1 ml l", " Výsledek je :  Neznámý převod."},
                              });
}

TEST_F(UnitCalcsTest, Speed) {
  // The second names work only in first place: "100 kmh mph" gives 100 / 1.6094, but "50 m/s kmh"
  // is refused. The rounded factor makes the two directions differ: 36 km/h gives 10.00008 m/s,
  // while 10 m/s gives exactly 36 km/h.
  ExpectRows(SpeedUnitsCalc, {
                                 {"36 km/h m/s", " Výsledek je : 10.00008 m/s."},
                                 {"36 kmh m/s", " Výsledek je : 10.00008 m/s."},
                                 {"10 m/s km/h", " Výsledek je : 36.00000 km/h."},
                                 {"100 kmh mph", " Výsledek je : 62.13496 mph."},
                                 {"60 mil/h km/h", " Výsledek je : 96.56400 km/h."},
                                 {"10 m/s mph", " Výsledek je : 22.36858 mph."},
                                 {"36 MPH M/S", " Výsledek je : 16.09400 m/s."},
                                 {"5 m/s m/s", " Výsledek je : 5.00000 m/s."},
                                 {"5 KM/H km/h", " Výsledek je : 5.00000 km/h."},
                                 {"5 mph mph", " Výsledek je : 5.00000 mph."},
                                 {"50 m/s kmh", " Výsledek je :  Neznámý převod."},
                                 {"50 m/s mil/h", " Výsledek je :  Neznámý převod."},
                                 {"50 km/h", " Výsledek je :  Neznámý převod."},
                             });
}

TEST_F(UnitCalcsTest, Power) {
  // However the units are typed, the result shows the table's own spelling, "kW" or "HP". 3 kW is
  // 3 / 0.7355 = 4.07886 HP.
  ExpectRows(PowerUnitsCalc, {
                                 {"1 hp kw", " Výsledek je : 0.73550 kW."},
                                 {"100 KW hp", " Výsledek je : 135.96193 HP."},
                                 {"3 kW KW", " Výsledek je : 3.00000 kW."},
                                 {"3 Kw Hp", " Výsledek je : 4.07886 HP."},
                                 {"2 hP HP", " Výsledek je : 2.00000 HP."},
                                 {"2 W hp", " Výsledek je :  Neznámý převod."},
                             });
}

TEST_F(UnitCalcsTest, Density) {
  // 2.7 g/cm3 is multiplied by 1000 and 2700 kg/m3 divided by it. "kg/dm3" stands in no rule, so
  // it is refused even though it equals g/cm3.
  ExpectRows(DensityUnitsCalc, {
                                   {"2.7 g/cm3 KG/M3", " Výsledek je : 2700.00000 kg/m3."},
                                   {"2700 kg/m3 g/cm3", " Výsledek je : 2.70000 g/cm3."},
                                   {"1 G/cm3 g/CM3", " Výsledek je : 1.00000 g/cm3."},
                                   {"1 KG/M3 kg/m3", " Výsledek je : 1.00000 kg/m3."},
                                   {"1 g/cm3 kg/dm3", " Výsledek je :  Neznámý převod."},
                               });
}

// The area dialog's four header lines and prompt fill its window: the Enter that ends the
// request scrolls the first header line away.
TEST_F(UnitCalcsTest, TheWindowsTexts) {
  // The row tables above see only the result; a changed header line or prompt shows up here.
  ExpectGoldenDialogs(*this, {
                                 {LengthUnitsCalc, "23 cm dm\n", "length_units"},
                                 {TimeUnitsCalc, "23 m s\n", "time_units"},
                                 {AreaUnitsCalc, "23 mm2 cm2\n", "area_units"},
                                 {VolumeUnitsCalc, "500 l hl\n", "volume_units"},
                                 {SpeedUnitsCalc, "23 m/s km/h\n", "speed_units"},
                                 {PowerUnitsCalc, "23 HP kW\n", "power_units"},
                                 {DensityUnitsCalc, "23 g/cm3 kg/m3\n", "density_units"},
                             });
}

TEST_F(UnitCalcsTest, AKeyClosesTheDialogAndTheScreenComesBack) {
  // Taken before the dialog opens, to be compared with the screen once it has closed.
  const std::string before = ScreenText();
  // The Enter ends the request and the q answers the closing wait, so this time the converter
  // returns by itself instead of being left by an exception.
  Type("23 cm dm\nq");
  LengthUnitsCalc();
  // Zero keys left shows that the q was read by the dialog.
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(ScreenText(), before);
}

TEST_F(UnitCalcsTest, AResultBeyondTheRangeIsAFault) {
  // Going from km to mm multiplies the number by 1e6. No key is typed for the message box, because
  // FaultMessage reads the box while it waits and then closes the windows itself.
  Type("99999999999999999999999999999999999 km mm\n");
  EXPECT_EQ(FaultMessage(LengthUnitsCalc), "Výsledek je mimo rozsah");
}

}  // namespace
}  // namespace veldor
