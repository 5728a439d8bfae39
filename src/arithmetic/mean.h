// The arithmetic mean of numbers typed one a line and ended by 0 (the item ARITMETICKÝ
// PRŮMĚR).
#pragma once

namespace veldor {

void MeanCalc();

}  // namespace veldor
