// The number sets N, Z, Q, R and C (the item ČÍSELNÉ OBORY).
#pragma once

namespace veldor {

void NumberSetsCalc();

}  // namespace veldor
