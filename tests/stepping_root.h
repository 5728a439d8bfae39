// The n-th root found by stepping, as pupils do it: candidates step, 2·step, … by repeated
// addition until a power passes x; the nearest power wins, the smaller candidate on equal
// distance. The oracle of the direct root search and its benchmarks' yardstick; it takes
// about root / step steps.
#pragma once

#include <cmath>
#include <cstdint>

namespace veldor {

// The chosen candidate as a multiple of the step (0 when none came nearer than x itself).
inline std::int64_t SteppingMultiple(double x, int n, int decimals) {
  double step = 1;
  for (int i = 0; i < decimals; ++i) step /= 10;
  double best = x;
  double c = 0;
  double result = 0;
  for (bool finished = false; !finished;) {
    c += step;
    double p = c;
    for (int i = 2; i <= n; ++i) p *= c;
    const double diff = x - p;
    if (std::fabs(diff) < best) {
      best = diff;
      result = c;
    }
    if (p == x) {
      result = c;
      finished = true;
    }
    if (diff < 0) finished = true;
  }
  return std::llround(result / step);
}

}  // namespace veldor
