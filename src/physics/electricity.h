// The calculators of the menu ELEKTŘINA and its submenus ODPOR and KAPACITA.
#pragma once

#include <cstdint>

#include "dialog/real.h"
#include "screen/keys.h"

namespace veldor {

// I = U / R, the value to compute typed as "?". Gives back the key the menu goes on with:
// the key that closed its " Chyba v zadání" or " Nelze dělit nulou" box, or kTargetDone
// after a result (dialog/run_target.h).
KeyCode OhmCalc();
void SeriesResistorsCalc();
void ParallelResistorsCalc();
void WireResistanceCalc();
void SeriesCapacitorsCalc();
void ParallelCapacitorsCalc();

// 1 / (1/a + 1/b) of two whole numbers, through the exact fraction 1/a + 1/b: resistors in
// parallel, capacitors in series. Fault 200 when a or b is 0 or their reciprocals cancel.
Real ReciprocalTotal(std::int32_t a, std::int32_t b);

}  // namespace veldor
