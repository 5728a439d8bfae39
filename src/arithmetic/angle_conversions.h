// Conversions of angles (items of the menu ÚHLY): whole degrees to a multiple of π and
// radians, radians to whole degrees, degrees-minutes-seconds to decimal degrees and back.
// π is 3.1415 throughout, as pupils use it.
#pragma once

#include <cstdint>

#include "arithmetic/angle_io.h"
#include "dialog/real.h"

namespace veldor {

inline constexpr double kAnglePi = 3.1415;

// a + b ÷ 60 + c ÷ 3600; a negative a is simply added to the minutes and seconds.
Real DmsToDegrees(std::int16_t a, std::int16_t b, std::int16_t c);

// Whole degrees, minutes and whole seconds (rounded, an exact half down) of |x|, never
// carrying into the degrees: 59'59.5" and more stay 59'59". For a negative x the degrees
// are negated (−20.07 gives −20, 4, 12; the calculator shows the sign also for −0°…).
// Degrees beyond 16 bits are fault 205.
DmsAngle DegreesToDms(Real x);

// d ÷ 180 reduced (d = 180 gives 1/1, d = 0 gives 0/1) and its value in radians.
void DegreesToPiFraction(std::int16_t d, std::int32_t& numerator, std::int32_t& denominator,
                         Real& radians);

// The whole part of r ÷ π × 180, truncated; beyond 32 bits fault 207, beyond 16 bits
// fault 205.
std::int16_t RadiansToWholeDegrees(Real r);

void DegreesToRadiansCalc();
void RadiansToDegreesCalc();
void DmsToDecimalCalc();
void DecimalToDmsCalc();

}  // namespace veldor
