// Conversions between units that are multiples of one base unit (mm, s, mm², mm³): a table
// of unit sizes and, per unit, the units it may be converted to.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/real.h"

namespace veldor {

// Every unit of the table is a target.
inline constexpr std::string_view kEveryUnit = "*";

struct ScaledUnit {
  std::string_view name;     // lower case, as the parsed request holds it
  double size;               // in the base unit
  std::string_view targets;  // blank-separated names it converts to, or kEveryUnit
};

// The value in the to-unit, or nothing when a name is unknown or the pair not supported.
// The ratio of the two sizes is one constant applied once: the larger unit's size over the
// smaller's, multiplied when converting down and divided when converting up.
std::optional<Real> ConvertScaled(std::span<const ScaledUnit> table, Real value, std::string_view from,
                                  std::string_view to);

// The table's unit names, in its order.
std::vector<std::string> UnitNames(std::span<const ScaledUnit> table);

}  // namespace veldor
