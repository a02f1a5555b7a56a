#pragma once

// The roots of a search written out: the note the history line adds after the answer, and the
// list of every root.

#include <string>

#include "engine/search_solver.h"
#include "engine/solve_equation.h"

namespace zarukusu {

// The roots besides the one shown (the first), by increasing magnitude, at most five and then
// "…": "(他にも解があります: 1, -1)". Empty for a single root.
std::string other_roots_note(const SearchSolution& solution);
std::string other_roots_note(const SolveResult& result);

// Every root, the one shown first, then "…" when the search left places further out unsearched:
// "0, 1, -1".
std::string all_roots_text(const SearchSolution& solution);
std::string all_roots_text(const SolveResult& result);

}  // namespace zarukusu
