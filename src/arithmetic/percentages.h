// The menu PROCENTA: the part, the base and the rate of a percentage.
#pragma once

namespace veldor {

void PercentPartCalc();  // X % of A
void PercentBaseCalc();  // X % are A: what are 100 %?
void PercentRateCalc();  // 100 % are A: how many percent is X?

}  // namespace veldor
