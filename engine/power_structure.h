#pragma once

// Which power start goes with which power end, as brackets pair: the solver must know the
// powers around a term, and a sum inside an exponent is not a sum of the side.

#include <array>
#include <cstdint>

#include "engine/module1.h"

namespace zarukusu::detail {

struct PowerStructure {
  std::array<int, kCells> end_of{};    // for a power start at term i: the term its end follows
  std::array<int, kCells> start_of{};  // for a power end at term j: the base of its power
  bool unmatched = false;              // a power start or end without its partner
};

// Pairs the power operators of terms first .. last - 1 (the operator after the last term of a
// range never belongs to it). 0 marks "no partner".
PowerStructure match_powers(const Cells<std::int16_t>& op, int first, int last);

// The term where the factor that starts at term t ends: t itself, or the placeholder of the
// power (or chain of powers) whose base it is.
int factor_end(const Cells<std::int16_t>& op, const PowerStructure& powers, int t, int last);

}  // namespace zarukusu::detail
