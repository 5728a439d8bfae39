#include <cmath>
#include <cstdint>

#include "dialog/fault.h"
#include "geometry/geometry.h"

namespace veldor {

// The stepping search counts candidates 0.001, 0.002, … until one's cube passes x, and keeps
// the one whose cube lies nearest (the smaller on equal distance). Here the candidate below
// is found from the cube root at once, and the two around x are compared. The comparison
// runs in long double on k³ against x · 10⁹, so that even at the top of the range of Real
// (roots near 5.5 · 10¹², cubes 10⁻¹⁶ apart relative to x) the nearer one is told apart.
//
// Where the search chooses no candidate at all (x at most 0.0000000005, nearer to 0 than to
// 0.001³ = 0.000000001), 0 is the nearest multiple of 0.001, so it is the result; a
// negative volume has no root to search for and is a fault.
Real CubeRootBySteps(Real x) {
  if (x < 0) ThrowFault(kFaultInvalid);
  const long double scaled = static_cast<long double>(x.value()) * 1e9L;  // cubes of k
  auto cube = [](std::int64_t k) {
    const long double c = static_cast<long double>(k);
    return c * c * c;
  };
  auto k = static_cast<std::int64_t>(std::cbrt(x.value()) * 1000.0);
  while (k > 0 && cube(k) > scaled) --k;
  while (cube(k + 1) <= scaled) ++k;
  // Now k³ ≤ x · 10⁹ < (k + 1)³.
  if (scaled - cube(k) > cube(k + 1) - scaled) ++k;
  return Real(static_cast<double>(k) / 1000.0);
}

}  // namespace veldor
