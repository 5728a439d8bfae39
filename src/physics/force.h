// The calculators of the menu SÍLA: the lever in balance and the communicating vessels.
#pragma once

#include "screen/keys.h"

namespace veldor {

// Each gives back the key the menu goes on with: the key that closed its
// " Chyba v zadání" box, or kTargetDone after a result (dialog/run_target.h).
KeyCode LeverCalc();    // F · a = G · b
KeyCode VesselsCalc();  // F1 / S1 = F2 / S2

}  // namespace veldor
