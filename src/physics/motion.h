// The calculators of the menu POHYB: motion in one straight line, in SI units only.
#pragma once

namespace veldor {

void UniformMotionCalc();      // v = s / t
void AcceleratedMotionCalc();  // from rest: v = a · t, s = ½ a t²
void FreeFallCalc();           // from rest, g = 9.81 or 10

}  // namespace veldor
