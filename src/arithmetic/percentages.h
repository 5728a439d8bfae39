// The menu PROCENTA: the part, the base and the rate of a percentage, and a percentage of a
// percentage.
#pragma once

namespace veldor {

void PercentPartCalc();  // X % of A
void PercentBaseCalc();  // X % are A: what are 100 %?
void PercentRateCalc();  // 100 % are A: how many percent is X?
void PercentChainCalc();  // X % of Y % of A is B % of A: any one of X, Y and B

}  // namespace veldor
