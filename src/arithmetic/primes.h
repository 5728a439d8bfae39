// The prime calculators: is a number a prime, its prime factors, and the primes of an
// interval page by page.
#pragma once

namespace veldor {

void PrimeTestCalc();
void PrimeFactorsCalc();
void PrimeTableCalc();

}  // namespace veldor
