/*
 * Writes a search's roots as text: a bracketed note of the roots after the first, capped at five
 * and then "…", and a comma list of every root. Each public overload passes the roots, the
 * more-roots flag and the precision from a SearchSolution or a SolveResult to the same helpers.
 */
#include "engine/roots_text.h"

#include <algorithm>
#include <cstddef>

#include "engine/engine.h"

namespace zarukusu {
namespace {

constexpr std::string_view kMore = "…";

// roots[first, last) separated by ", ", then ", …" when there are more.
std::string joined(const std::vector<double>& roots, std::size_t first, std::size_t last, bool more,
                   bool precise) {
  std::string text;
  for (std::size_t i = first; i < last; ++i) {
    if (i > first) text += ", ";
    text += value_to_text(roots[i], precise);
  }
  if (more) {
    text += ", ";
    text += kMore;
  }
  return text;
}

std::string other_roots_note(const std::vector<double>& roots, bool more_roots, bool precise) {
  constexpr std::size_t kMostListed = 5;
  if (roots.size() <= 1) return {};
  // Index 0 is the root already shown, so the list ends at index 6: with nine roots, roots 1 to 5
  // appear and more is set.
  const std::size_t last = std::min(roots.size(), 1 + kMostListed);
  const bool more = last < roots.size() || more_roots;
  return "(" + std::string(kTextOtherRoots) + ": " + joined(roots, 1, last, more, precise) + ")";
}

}  // namespace

std::string other_roots_note(const SearchSolution& solution) {
  return other_roots_note(solution.roots, solution.more_roots, solution.precise);
}

std::string other_roots_note(const SolveResult& result) {
  return other_roots_note(result.roots, result.more_roots, result.precise);
}

std::string all_roots_text(const SearchSolution& solution) {
  return joined(solution.roots, 0, solution.roots.size(), solution.more_roots, solution.precise);
}

std::string all_roots_text(const SolveResult& result) {
  return joined(result.roots, 0, result.roots.size(), result.more_roots, result.precise);
}

}  // namespace zarukusu
