#pragma once

// Solving an equation by searching for a root, for the shapes that undoing the operations
// around the unknown cannot handle: the unknown in several terms, on both sides, inside a power's
// exponent within a function, and so on.

#include <cstdint>
#include <vector>

#include "engine/messages.h"
#include "engine/module1.h"

namespace zarukusu {

struct SearchSolution {
  bool found = false;
  bool broken = false;  // a side's record is broken: nothing was searched
  double value = 0;     // the root of smallest magnitude (the positive one on a tie): roots.front()
  // Every distinct root the search confirmed, by increasing magnitude, the positive one first on
  // a tie.
  std::vector<double> roots;
  // The search stopped with places further out still to look at (a periodic side has roots
  // without end).
  bool more_roots = false;
  bool precise = false;  // searched in the double-precision mode, down to neighbouring doubles
  bool other_roots() const { return roots.size() > 1; }
};

inline constexpr std::string_view kTextOtherRoots = "他にも解があります";

// Solves left side = right side (the side snapshots) for every term linked to variable slot
// `var_slot`. Both sides are evaluated with those terms set to trial values, with their messages
// held back: a trial where a side shows a message (a domain error, a division by zero) has no
// value there. Shows "解が見つかりません" when no root is found, and the broken-record message
// instead when a side's record is broken. The working copy and calc_result are scratch
// afterwards; the assembly buffer is not touched.
SearchSolution solve_by_search(Module1& m, Messages& messages, std::int16_t var_slot);

}  // namespace zarukusu
