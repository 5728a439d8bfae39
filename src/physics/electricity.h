// The calculators of the menu ELEKTŘINA and its submenus ODPOR and KAPACITA.
#pragma once

#include <cstdint>

#include "dialog/real.h"

namespace veldor {

void OhmCalc();  // I = U / R, the value to compute typed as "?"
void SeriesResistorsCalc();
void ParallelResistorsCalc();
void WireResistanceCalc();
void SeriesCapacitorsCalc();
void ParallelCapacitorsCalc();

// 1 / (1/a + 1/b) of two whole numbers, through the exact fraction 1/a + 1/b: resistors in
// parallel, capacitors in series. Fault 200 when a or b is 0 or their reciprocals cancel.
Real ReciprocalTotal(std::int32_t a, std::int32_t b);

}  // namespace veldor
