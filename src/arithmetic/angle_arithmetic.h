// The sum and the difference of two angles in degrees, minutes and seconds, and the type
// of an angle (items of the menu ÚHLY).
#pragma once

#include <cstdint>

namespace veldor {

// α + ß with carries of 60 or α − ß with borrows of 60, for operation '+' or '-'; the
// degrees are not reduced modulo 360 and a negative difference keeps its minutes and
// seconds counted upward (10°0'0" − 20°30'0" = −11°30'0"). Another operation gives 0°0'0".
// A result whose degrees leave 16 bits is fault 205.
void AngleArithmetic(std::int16_t a1, std::int16_t b1, std::int16_t c1, char operation,
                     std::int16_t a2, std::int16_t b2, std::int16_t c2, std::int16_t& d,
                     std::int16_t& m, std::int16_t& s);

void AngleSumCalc(char operation);
void AngleTypesCalc();

}  // namespace veldor
