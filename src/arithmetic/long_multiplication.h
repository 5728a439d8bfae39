// Multiplication of two whole numbers with one partial product per digit of the second
// factor, each shifted one column left, between bars, then the product.
#pragma once

namespace veldor {

void LongMultiplicationCalc();

}  // namespace veldor
