/*
 * Checks how a search's roots become text: the note naming the roots besides the first, cut after
 * five of them with an ellipsis, and the full list, which ends in an ellipsis when the search may
 * have left roots unfound.
 */
#include "engine/roots_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarukusu {
namespace {

// Builds a solution as a search would leave it: found only when some root is given, the first root
// as the value, and every root kept, widened to double.
SearchSolution solution_of(std::vector<float> roots, bool more = false) {
  SearchSolution solution;
  solution.found = !roots.empty();
  solution.value = roots.empty() ? 0 : roots.front();
  solution.roots.assign(roots.begin(), roots.end());
  solution.more_roots = more;
  return solution;
}

TEST(RootsText, NoteListsTheOthersFiveAtMost) {
  struct Case {
    std::vector<float> roots;
    bool more;
    const char* note;
    const char* all;
  };
  const Case cases[] = {
      {{2.5f}, false, "", "2.5"},
      {{2, -2}, false, "(他にも解があります: -2)", "2, -2"},
      {{0, 1, -1}, false, "(他にも解があります: 1, -1)", "0, 1, -1"},
      // Written as the history writes numbers.
      {{1.4142135f, -1.4142135f, 1e-20f},
       false,
       "(他にも解があります: -1.4142135, 1E-20)",
       "1.4142135, -1.4142135, 1E-20"},
      {{0, 1, -1, 2, -2, 3}, false, "(他にも解があります: 1, -1, 2, -2, 3)", "0, 1, -1, 2, -2, 3"},
      {{0, 1, -1, 2, -2, 3, -3},
       false,
       "(他にも解があります: 1, -1, 2, -2, 3, …)",
       "0, 1, -1, 2, -2, 3, -3"},
      // A search that left places unsearched says there may be more, in both.
      {{30, 150}, true, "(他にも解があります: 150, …)", "30, 150, …"},
  };
  for (const Case& c : cases) {
    const SearchSolution solution = solution_of(c.roots, c.more);
    EXPECT_EQ(other_roots_note(solution), c.note);
    EXPECT_EQ(all_roots_text(solution), c.all);
  }
}

}  // namespace
}  // namespace zarukusu
