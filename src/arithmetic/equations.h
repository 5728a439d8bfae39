// The menu ROVNICE: the real roots of a quadratic equation and a pair of linear equations
// in two unknowns, with the check of the solution.
#pragma once

#include "dialog/real.h"

namespace veldor {

// The roots of Ax² + Bx + C = 0 by the root formula; both 0 when the discriminant is
// below 0 (they are never shown then).
struct QuadraticRootPair {
  Real x1;  // with + before the root of the discriminant
  Real x2;  // with -
};
QuadraticRootPair QuadraticRoots(Real a, Real b, Real c);

void QuadraticCalc();
void LinearSystemCalc();

}  // namespace veldor
