#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/power_structure.h"

namespace zarukusu {

// The inversion undoes, from the outside in, groups joined to their surroundings by the four
// operations and complete powers, and at most one power right around the unknown. It cannot undo
// a group that is a power's base or lies in an exponent, two powers around the unknown, or a
// power of a power: those shapes are found here, on the side, before anything is computed.
bool inversion_can_solve(const Side& side, int unknown_term) {
  if (!detail::side_in_bounds(side)) return false;
  const int n = side.term_count;
  const int u = unknown_term;
  if (u < 1 || u > n) return false;
  const auto& op = side.term_op;
  const detail::PowerStructure powers = detail::match_powers(op, 1, n);

  // The unknown as a placeholder: a power overwrites it.
  if (u > 1 && op[u - 1] == kOpPowerEnd) return false;

  int region_first = 1;
  int region_last = n;
  for (int k = 1; k <= side.group_count; ++k) {
    const int first = side.group_first[k];
    const int last = side.group_last[k];
    if (u < first || u > last) continue;
    if (last < n && op[last] == kOpPowerStart) return false;      // the group is a base
    if (first > 1 && op[first - 1] == kOpPowerEnd) return false;  // starts at a placeholder
    for (int base = 1; base < n; ++base) {
      const int end = powers.end_of[base];
      if (end != 0 && base < first && last <= end) return false;  // inside an exponent
    }
    if (last - first < region_last - region_first) {
      region_first = first;
      region_last = last;
    }
  }

  // Powers around the unknown inside the innermost group.
  int around = 0;
  int unit_base = 0;
  for (int base = region_first; base < region_last; ++base) {
    const int end = powers.end_of[base];
    if (end == 0 || end + 1 > region_last) continue;
    if (base == u || (base < u && u <= end)) {
      ++around;
      unit_base = base;
    }
  }
  if (around > 1) return false;
  if (around == 1) {
    const int placeholder = powers.end_of[unit_base] + 1;
    if (placeholder < region_last && op[placeholder] == kOpPowerStart) return false;
    if (unit_base > 1 && op[unit_base - 1] == kOpPowerEnd) return false;
  }
  return true;
}

bool inversion_can_solve(const Module1& m) {
  return inversion_can_solve(m.buffer, m.unknown_term);
}

}  // namespace zarukusu
