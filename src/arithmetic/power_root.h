// x to a whole power, and the n-th root of x (n = 2 … 6) to a chosen number of decimals.
#pragma once

namespace veldor {

void PowerCalc();
void RootCalc();

}  // namespace veldor
