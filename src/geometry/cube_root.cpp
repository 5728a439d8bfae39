#include "arithmetic/root_search.h"
#include "dialog/fault.h"
#include "geometry/geometry.h"

namespace veldor {

// The sphere's cube root is the root search with degree 3 and 3 decimals; only a negative
// volume, which has no root to search for, is a fault here rather than a negative root.
Real CubeRootBySteps(Real x) {
  if (x < 0) ThrowFault(kFaultInvalid);
  return SteppedRoot(x, 3, 3);
}

}  // namespace veldor
