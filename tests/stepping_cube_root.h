// The cube root found by stepping, kept as the oracle for CubeRootBySteps: candidates
// 0.001, 0.002, … by repeated addition until a cube passes x; the nearest cube wins, the
// smaller candidate on equal distance. It takes about 1000 steps per unit of the root.
#pragma once

#include <optional>

#include "dialog/real.h"

namespace veldor {

// The candidate chosen, or nothing when no candidate came nearer to x than x itself
// (x ≤ 0 or a tiny positive x).
inline std::optional<Real> SteppingCubeRoot(Real x) {
  Real step = 1;
  step = step / 10;
  step = step / 10;
  step = step / 10;
  Real best = x;
  Real c = 0;
  std::optional<Real> result;
  bool finished = false;
  while (!finished) {
    c = c + step;
    const Real p = c * c * c;
    const Real diff = x - p;
    if (Abs(diff) < best) {
      best = diff;
      result = c;
    }
    if (p == x) {
      result = c;
      finished = true;
    }
    if (diff < 0) finished = true;
  }
  return result;
}

}  // namespace veldor
