// Speed, power and density: pairs of units with their own factors.
#include <array>

#include "platform/cp_text.h"
#include "units/conversion_dialog.h"
#include "units/unit_calcs.h"
#include "units/unit_ratio.h"

namespace veldor {
namespace {

// A rule's first factor multiplies and its second divides: 10 m/s to mph is 10 * 3.6 / 1.6094,
// about 22.37.
constexpr double kKmhPerMs = 3.6;
constexpr double kKmPerMile = 1.6094;
// The way back is therefore not exact: 10 m/s gives 36 km/h, which gives 10.00008 m/s.
constexpr double kMsPerKmh = 0.27778;  // not 1/3.6: 36 km/h gives 10.00008 m/s
// Multiplies from HP and divides towards it, so 10 HP is 7.355 kW and 7.355 kW is 10 HP.
constexpr double kKwPerHp = 0.7355;

// "kmh" and "mil/h" are accepted only as the unit converted from.
constexpr std::array<RatioRule, 9> kSpeedRules{{
    {"m/s", "m/s", 1, 1, "m/s"},
    {"m/s", "km/h", kKmhPerMs, 1, "km/h"},
    {"m/s", "mph", kKmhPerMs, kKmPerMile, "mph"},
    {"km/h kmh", "m/s", kMsPerKmh, 1, "m/s"},
    {"km/h kmh", "km/h", 1, 1, "km/h"},
    {"km/h kmh", "mph", 1, kKmPerMile, "mph"},
    {"mph mil/h", "m/s", kKmPerMile, kKmhPerMs, "m/s"},
    {"mph mil/h", "km/h", kKmPerMile, 1, "km/h"},
    {"mph mil/h", "mph", 1, 1, "mph"},
}};

// Compared in capitals.
constexpr std::array<RatioRule, 4> kPowerRules{{
    {"KW", "KW", 1, 1, "kW"},
    {"KW", "HP", 1, kKwPerHp, "HP"},
    {"HP", "KW", kKwPerHp, 1, "kW"},
    {"HP", "HP", 1, 1, "HP"},
}};

// Compared in capitals, written in lower case.
constexpr std::array<RatioRule, 4> kDensityRules{{
    {"G/CM3", "G/CM3", 1, 1, "g/cm3"},
    {"G/CM3", "KG/M3", 1000, 1, "kg/m3"},
    {"KG/M3", "G/CM3", 1, 1000, "g/cm3"},
    {"KG/M3", "KG/M3", 1, 1, "kg/m3"},
}};

// Changes only a to z; digits and the slash stay, so "kg/m3" becomes "KG/M3".
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The lambda keeps a span, not a copy, so the table must outlive the converter; the constexpr
// tables above last as long as the program. ParseConversionRequest has already lower-cased the
// units, so these rules must be spelled in lower case.
Converter LowerCaseConverter(std::span<const RatioRule> rules) {
  return [rules](const ConversionRequest& r) { return ConvertByRatio(rules, r.value, r.from, r.to); };
}

// Raises the lower-cased units again to match tables kept in capitals. The unit shown comes from
// the rule's last field, so "hp KW" still ends in "kW".
Converter CapitalsConverter(std::span<const RatioRule> rules) {
  return [rules](const ConversionRequest& r) {
    return ConvertByRatio(rules, r.value, UpperAscii(r.from), UpperAscii(r.to));
  };
}

}  // namespace

void SpeedUnitsCalc() {
  // One table feeds both the converter and the units on offer, so a new rule needs no second list.
  RunConversionDialog({" Převody jednotek rychlosti (km/h,m/s,mph)"_cp},
                      " Zadejte převod Př.: \"23 m/s km/h\" : "_cp, LowerCaseConverter(kSpeedRules),
                      ShownUnits(kSpeedRules));
}

void PowerUnitsCalc() {
  RunConversionDialog({" Převody jednotek výkonu (kW,HP)"_cp}, " Zadejte převod Př.: \"23 HP kW\" : "_cp,
                      CapitalsConverter(kPowerRules),
                      ShownUnits(kPowerRules));
}

void DensityUnitsCalc() {
  // With the example in the prompt, 23 * 1000 / 1 gives 23000.00000 kg/m3.
  RunConversionDialog({" Převody jednotek hustoty (g/cm3,kg/m3)"_cp},
                      " Zadejte převod Př.: \"23 g/cm3 kg/m3\" : "_cp, CapitalsConverter(kDensityRules),
                      ShownUnits(kDensityRules));
}

}  // namespace veldor
