/*
 * Looks up a unit pair by linear search and scales the value; the first matching rule wins.
 */
#include "units/unit_ratio.h"

#include "units/name_list.h"

namespace veldor {

std::optional<ConvertedValue> ConvertByRatio(std::span<const RatioRule> table, Real value,
                                             std::string_view from, std::string_view to) {
  for (const RatioRule& rule : table) {
    // The to-name must match whole, so a second name is refused there.
    if (rule.to == to && NameListHas(rule.from, from)) {
      return ConvertedValue{value * Real(rule.multiplier) / Real(rule.divisor), std::string(rule.shown)};
    }
  }
  return std::nullopt;
}

}  // namespace veldor
