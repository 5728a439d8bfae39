#include "arithmetic/integer_helpers.h"
#include "physics/electricity.h"

namespace veldor {

Real ReciprocalTotal(std::int32_t a, std::int32_t b) {
  std::int64_t num = 0, den = 0, rnum = 0, rden = 0;
  CombineFractions(1, a, 1, b, '+', num, den, rnum, rden);
  return Real(rden) / Real(rnum);
}

}  // namespace veldor
