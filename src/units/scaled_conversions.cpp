// Length, time, area and volume: units that are powers of ten (or 60, 3600, 86400) of a base.
#include <array>

#include "platform/cp_text.h"
#include "units/conversion_dialog.h"
#include "units/unit_calcs.h"
#include "units/unit_scale.h"

namespace veldor {
namespace {

// The to-unit is written as it was typed, lower-cased.
Converter ScaledConverter(std::span<const ScaledUnit> table) {
  return [table](const ConversionRequest& r) -> std::optional<ConvertedValue> {
    const std::optional<Real> value = ConvertScaled(table, r.value, r.from, r.to);
    if (!value) return std::nullopt;
    return ConvertedValue{*value, r.to};
  };
}

// Base mm.
constexpr std::array<ScaledUnit, 5> kLengthUnits{{
    {"mm", 1, kEveryUnit},
    {"cm", 10, kEveryUnit},
    {"dm", 100, kEveryUnit},
    {"m", 1000, kEveryUnit},
    {"km", 1e6, kEveryUnit},
}};

// Base s; "m" is the minute here.
constexpr std::array<ScaledUnit, 4> kTimeUnits{{
    {"s", 1, kEveryUnit},
    {"m", 60, kEveryUnit},
    {"h", 3600, kEveryUnit},
    {"d", 86400, kEveryUnit},
}};

// Base mm². mm2 and cm2 do not go to km2 or back, and ares and hectares only to and from m2.
constexpr std::array<ScaledUnit, 7> kAreaUnits{{
    {"mm2", 1, "mm2 cm2 dm2 m2"},
    {"cm2", 100, "mm2 cm2 dm2 m2"},
    {"dm2", 1e4, "mm2 cm2 dm2 m2 km2"},
    {"m2", 1e6, "mm2 cm2 dm2 m2 km2 a ha"},
    {"km2", 1e12, "dm2 m2 km2"},
    {"a", 1e8, "m2"},
    {"ha", 1e10, "m2"},
}};

// Base mm³; a litre is a dm³.
constexpr std::array<ScaledUnit, 6> kVolumeUnits{{
    {"mm3", 1, kEveryUnit},
    {"cm3", 1e3, kEveryUnit},
    {"dm3", 1e6, kEveryUnit},
    {"m3", 1e9, kEveryUnit},
    {"l", 1e6, kEveryUnit},
    {"hl", 1e8, kEveryUnit},
}};

}  // namespace

void LengthUnitsCalc() {
  RunConversionDialog({" Převody délkových jednotek (mm,cm,dm,m,km)"_cp},
                      " Zadejte převod - př.: \"23 cm dm\" - 23cm na dm : "_cp,
                      ScaledConverter(kLengthUnits),
                      UnitNames(kLengthUnits));
}

void TimeUnitsCalc() {
  RunConversionDialog({" Převody jednotek času (s,m,h,d) "_cp},
                      " Zadejte převod - Př.: \"23 m s\" - 23m na s : "_cp, ScaledConverter(kTimeUnits),
                      UnitNames(kTimeUnits));
}

void AreaUnitsCalc() {
  RunConversionDialog(
      {" Převody jednotek plochy (m2,cm2,dm2,m2,km2,a,ha)"_cp,
       " Z důvodu omezené výpočetní kapacity nelze převádět"_cp,
       " mm2 a cm2 na km2 a naopak; ary a hektary se dají "_cp, " převádět jen na m2 a naopak."_cp},
      " Zadejte převod - Př.: \"23 mm2 cm2\" - 23mm² na cm² : "_cp, ScaledConverter(kAreaUnits),
                      UnitNames(kAreaUnits));
}

void VolumeUnitsCalc() {
  RunConversionDialog({" Převody krychlových jednotek (mm3,cm3,dm3,m3,l,hl)"_cp},
                      " Zadejte převod - Př.: \"500 l hl\" : "_cp, ScaledConverter(kVolumeUnits),
                      UnitNames(kVolumeUnits));
}

}  // namespace veldor
