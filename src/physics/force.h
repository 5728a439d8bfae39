// The calculators of the menu SÍLA: the lever in balance and the communicating vessels.
#pragma once

namespace veldor {

void LeverCalc();    // F · a = G · b
void VesselsCalc();  // F1 / S1 = F2 / S2

}  // namespace veldor
