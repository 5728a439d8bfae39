// The fraction calculators: two fractions combined, a fraction reduced, a decimal number
// written as a fraction, a mixed number as a fraction and back.
#pragma once

namespace veldor {

// operation: '+', '-', ':' (division) or '*'; it is shown between the fractions.
void FractionArithmeticCalc(char operation);
void FractionReduceCalc();
void DecimalToFractionCalc();
void MixedToFractionCalc();
void FractionToMixedCalc();

}  // namespace veldor
