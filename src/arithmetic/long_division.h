// Division of two whole numbers with the partial dividends written one under the other,
// each ending one column further right: the division with a tail.
#pragma once

namespace veldor {

void LongDivisionCalc();

}  // namespace veldor
