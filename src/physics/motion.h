// The calculators of the menu POHYB: motion in one straight line, in SI units only.
#pragma once

#include "screen/keys.h"

namespace veldor {

// Each gives back the key the menu goes on with: the key that closed its
// " Chyba v zadání" box, or kTargetDone after a result (dialog/run_target.h).
KeyCode UniformMotionCalc();      // v = s / t
KeyCode AcceleratedMotionCalc();  // from rest: v = a · t, s = ½ a t²
KeyCode FreeFallCalc();           // from rest, g = 9.81 or 10

}  // namespace veldor
