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

}  // namespace

std::string other_roots_note(const SearchSolution& solution) {
  constexpr std::size_t kMostListed = 5;
  if (!solution.other_roots()) return {};
  const std::size_t last = std::min(solution.roots.size(), 1 + kMostListed);
  const bool more = last < solution.roots.size() || solution.more_roots;
  return "(" + std::string(kTextOtherRoots) + ": " + joined(solution.roots, 1, last, more) + ")";
}

std::string all_roots_text(const SearchSolution& solution) {
  return joined(solution.roots, 0, solution.roots.size(), solution.more_roots);
}

}  // namespace zarukusu
