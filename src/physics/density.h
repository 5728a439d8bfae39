// The density of a homogeneous body, ρ = m / V (menu VÝPOČTY VZORCŮ › VÝPOČTY HUSTOTY).
#pragma once

#include "screen/keys.h"

namespace veldor {

// Gives back the key the menu goes on with: the key that closed its
// " Chyba v zadání" box, or kTargetDone after a result (dialog/run_target.h).
KeyCode DensityCalc();

}  // namespace veldor
