// The n-th root to a number of decimals, the way pupils find it by stepping: the candidates
// are the multiples of the step 10^-decimals counted from 0, and the result is the one
// whose n-th power lies nearest to x, with the candidate just above the root considered
// once and the smaller candidate kept on equal distance. A positive x whose first step
// already lies farther from x than 0 does gives 0.
//
// The multiple is found directly (an estimate, then exact comparisons in wide integers),
// so it is the same for every x up to the range of Real, where stepping would take
// astronomically long or stall once the step no longer changes the candidate.
#pragma once

#include <cstdint>

#include "dialog/real.h"

namespace veldor {

// The chosen multiple of the step for x > 0; degree 1..6, decimals 0..4.
std::int64_t RootStepMultiple(double x, int degree, int decimals);

// The root as a Real: 0 for 0; for a negative x the negative of the root of |x| with an
// odd degree, fault 207 with an even one.
Real SteppedRoot(Real x, int degree, int decimals);

}  // namespace veldor
