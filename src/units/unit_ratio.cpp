/*
 * Converts a value by the first rule whose from-names and to-name both fit, and lists the units
 * such a table writes.
 */
#include "units/unit_ratio.h"

#include <algorithm>

#include "dialog/name_list.h"

namespace veldor {

std::optional<ConvertedValue> ConvertByRatio(std::span<const RatioRule> table, Real value,
                                             std::string_view from, std::string_view to) {
  for (const RatioRule& rule : table) {
    if (rule.to == to && NameListHas(rule.from, from)) {
      // With multiplier 5 and divisor 18, a value of 36 becomes 180 / 18 = 10.
      return ConvertedValue{value * Real(rule.multiplier) / Real(rule.divisor), std::string(rule.shown)};
    }
  }
  return std::nullopt;
}

std::vector<std::string> ShownUnits(std::span<const RatioRule> table) {
  std::vector<std::string> units;
  for (const RatioRule& rule : table) {
    if (std::find(units.begin(), units.end(), rule.shown) == units.end()) units.emplace_back(rule.shown);
  }
  return units;
}

}  // namespace veldor
