// The least common multiple and the greatest common divisor of 2 to 5 whole numbers, with
// the prime factorisation of every number and of the result (items of the menu OSTATNÍ
// under ARITMETIKA).
#pragma once

#include <cstdint>
#include <span>

namespace veldor {

// The least common multiple of positive numbers, computed in 64 bits; once it is found to
// lie beyond 2^31 − 1 the search stops and gives a value beyond 2^31 − 1 as well.
std::int64_t LeastCommonMultiple(std::span<const std::int32_t> numbers);
// The greatest common divisor of positive numbers.
std::int32_t GreatestCommonDivisor(std::span<const std::int32_t> numbers);

// A common multiple beyond the 32-bit range of the result is fault 205.
void LcmCalc();
void GcdCalc();

}  // namespace veldor
