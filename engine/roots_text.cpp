#include "engine/roots_text.h"

#include <algorithm>
#include <cstddef>

#include "engine/engine.h"

namespace zarukusu {
namespace {

constexpr std::string_view kMore = "…";

// roots[first, last) separated by ", ", then ", …" when there are more.
std::string joined(const std::vector<float>& roots, std::size_t first, std::size_t last,
                   bool more) {
  std::string text;
  for (std::size_t i = first; i < last; ++i) {
    if (i > first) text += ", ";
    text += float_to_text(roots[i]);
  }
  if (more) {
    text += ", ";
    text += kMore;
  }
  return text;
}

std::string other_roots_note(const std::vector<float>& roots, bool more_roots) {
  constexpr std::size_t kMostListed = 5;
  if (roots.size() <= 1) return {};
  const std::size_t last = std::min(roots.size(), 1 + kMostListed);
  const bool more = last < roots.size() || more_roots;
  return "(" + std::string(kTextOtherRoots) + ": " + joined(roots, 1, last, more) + ")";
}

}  // namespace

std::string other_roots_note(const SearchSolution& solution) {
  return other_roots_note(solution.roots, solution.more_roots);
}

std::string other_roots_note(const SolveResult& result) {
  return other_roots_note(result.roots, result.more_roots);
}

std::string all_roots_text(const SearchSolution& solution) {
  return joined(solution.roots, 0, solution.roots.size(), solution.more_roots);
}

std::string all_roots_text(const SolveResult& result) {
  return joined(result.roots, 0, result.roots.size(), result.more_roots);
}

}  // namespace zarukusu
