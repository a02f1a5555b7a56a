/*
 * Pairs the power start and end operators of a term range the way brackets pair, keeping a stack
 * of open starts, and lets a caller jump from a factor's first term past every power built on it.
 */
#include "engine/power_structure.h"

namespace zarukusu::detail {

PowerStructure match_powers(const Cells<std::int16_t>& op, int first, int last) {
  PowerStructure powers;
  std::array<int, kCells> open{};
  int depth = 0;
  for (int i = first < 1 ? 1 : first; i < last && i <= kMaxTerms; ++i) {
    if (op[i] == kOpPowerStart) {
      open[depth++] = i;
    } else if (op[i] == kOpPowerEnd) {
      if (depth == 0) {
        powers.unmatched = true;
        continue;
      }
      const int base = open[--depth];
      powers.end_of[base] = i;
      powers.start_of[i] = base;
    }
  }
  if (depth > 0) powers.unmatched = true;
  return powers;
}

int factor_end(const Cells<std::int16_t>& op, const PowerStructure& powers, int t, int last) {
  // Each matched power whose end still falls before last moves t past it; a start with no partner
  // (end_of 0) ends the walk.
  while (t < last && op[t] == kOpPowerStart && powers.end_of[t] != 0 &&
         powers.end_of[t] + 1 <= last) {
    t = powers.end_of[t] + 1;
  }
  return t;
}

}  // namespace zarukusu::detail
