// The small (1…10 × 1…10) and the large (11…20 × 1…10) multiplication tables.
#pragma once

namespace veldor {

void SmallTimesTableCalc();
void LargeTimesTableCalc();

}  // namespace veldor
