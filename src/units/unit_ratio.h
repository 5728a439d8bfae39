// Conversions by a table of unit pairs, each with its own factors: units that are not
// multiples of one base (km/h and mph, kW and HP), some with a second name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "units/conversion_dialog.h"

namespace veldor {

struct RatioRule {
  std::string_view from;   // blank-separated names accepted as the unit converted from
  std::string_view to;     // the one name accepted as the unit converted to
  double multiplier;       // result = value × multiplier / divisor, in that order;
  double divisor;          // a factor of 1 changes nothing
  std::string_view shown;  // the unit text written after the result
};

// The rule for the two names (already brought to the table's letter case) applied to the
// value, or nothing when no rule has that pair.
std::optional<ConvertedValue> ConvertByRatio(std::span<const RatioRule> table, Real value,
                                             std::string_view from, std::string_view to);

// The units the table writes, each once, in its order: names it also accepts.
std::vector<std::string> ShownUnits(std::span<const RatioRule> table);

}  // namespace veldor
