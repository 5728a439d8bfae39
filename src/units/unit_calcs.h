// The unit converters of the menus PŘEVODY JEDNOTEK and OSTATNÍ JEDNOTKY.
#pragma once

namespace veldor {

void LengthUnitsCalc();
void TimeUnitsCalc();
void AreaUnitsCalc();
void VolumeUnitsCalc();

void SpeedUnitsCalc();
void PowerUnitsCalc();
void DensityUnitsCalc();

}  // namespace veldor
