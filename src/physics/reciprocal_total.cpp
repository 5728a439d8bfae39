/*
 * Adds 1/a and 1/b as a fraction and divides it upside down: 3 and 6 give 1/2, so 2.
 */
#include "arithmetic/integer_helpers.h"
#include "physics/electricity.h"

namespace veldor {

Real ReciprocalTotal(std::int32_t a, std::int32_t b) {
  const Terms total = CombineFractions(1, a, 1, b, '+').reduced;
  return Real(total.den) / Real(total.num);
}

}  // namespace veldor
