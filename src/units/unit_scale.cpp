/*
 * Converts a value between two units of one table by the ratio of their sizes; the from-unit's own
 * target list decides whether the pair is allowed, so one direction may work without the other.
 */
#include "units/unit_scale.h"

#include <algorithm>

#include "dialog/name_list.h"

namespace veldor {
namespace {

const ScaledUnit* FindUnit(std::span<const ScaledUnit> table, std::string_view name) {
  const auto it =
      std::find_if(table.begin(), table.end(), [&](const ScaledUnit& u) { return u.name == name; });
  return it == table.end() ? nullptr : &*it;
}

bool IsTarget(const ScaledUnit& unit, std::string_view name) {
  return unit.targets == kEveryUnit || NameListHas(unit.targets, name);
}

}  // namespace

std::optional<Real> ConvertScaled(std::span<const ScaledUnit> table, Real value, std::string_view from,
                                  std::string_view to) {
  const ScaledUnit* f = FindUnit(table, from);
  const ScaledUnit* t = FindUnit(table, to);
  if (f == nullptr || t == nullptr || !IsTarget(*f, t->name)) return std::nullopt;
  if (f->size == t->size) return value;
  if (f->size > t->size) return value * Real(f->size / t->size);
  // From size 1 to size 10 the ratio is 10, so 23 becomes 2.3; for positive sizes the ratio stays
  // above 1.
  return value / Real(t->size / f->size);
}

std::vector<std::string> UnitNames(std::span<const ScaledUnit> table) {
  std::vector<std::string> names;
  for (const ScaledUnit& unit : table) names.emplace_back(unit.name);
  return names;
}

}  // namespace veldor
