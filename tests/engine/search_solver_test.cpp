#include "engine/search_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "side_builder.h"

namespace zarukusu {
namespace {

using testing::load_equation;
using testing::load_side;
using testing::RecordedMessages;

float side_value(const char* side, float x) {
  Module1 m;
  load_side(m, side);
  for (int i = 1; i <= m.buffer.term_count; ++i) {
    if (m.buffer.term_var[i] == 1) m.buffer.term_value[i] = x;
  }
  RecordedMessages ignored;
  evaluate_expression(m, ignored);
  return m.calc_result;
}

struct SearchCase {
  const char* name;
  const char* left;
  const char* right;
  std::optional<double> closed_form;  // the root of smallest magnitude, where it is known
  bool other_roots;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.left << " = " << c.right;
}

class SearchSolve : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchSolve, FindsTheRootNearestZeroAndChecksIt) {
  const SearchCase& c = GetParam();
  Module1 m;
  load_equation(m, c.left, c.right);
  RecordedMessages messages;
  const SearchSolution solution = solve_by_search(m, messages, 0);
  ASSERT_TRUE(solution.found) << (messages.texts.empty() ? "" : messages.texts.front());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(solution.other_roots(), c.other_roots);
  if (c.closed_form) {
    // The closest float to the root, or its neighbour where the sides' own rounding decides.
    const float exact = static_cast<float>(*c.closed_form);
    EXPECT_LE(std::fabs(solution.value - exact),
              2 * (std::nextafter(std::fabs(exact), INFINITY) - std::fabs(exact)) + 1e-30)
        << solution.value << " vs " << exact;
  }
  // Substitution: the two sides agree closely at the answer.
  const float left = side_value(c.left, solution.value);
  const float right = side_value(c.right, solution.value);
  EXPECT_NEAR(left, right, 1e-5 * std::max({1.0f, std::fabs(left), std::fabs(right)}))
      << "X = " << solution.value;
}

INSTANTIATE_TEST_SUITE_P(
    Equations, SearchSolve,
    ::testing::Values(
        SearchCase{"sum_with_square", "X + X ^( 2 )^", "6", 2.0, true},
        SearchCase{"unknown_on_both_sides", "X", "3 * X + 1", -0.5, false},
        SearchCase{"sine_in_exponent", "2 ^( sin( X ) )^", "1.5",
                   std::asin(std::log2(1.5)) * 180 / 3.141593, true},
        // Roots near -0.999 (log(X + 1) tends to minus infinity) and near 4.17: the nearer is
        // shown.
        SearchCase{"log_times_unknown", "log( X + 1 ) * X", "3", std::nullopt, true},
        SearchCase{"square", "X * X", "2", std::sqrt(2.0), true},
        SearchCase{"two_roots_smaller_shown", "X + 1 / X", "2.5", 0.5, true},
        SearchCase{"cosine_fixed_point_degrees", "cos( X )", "X", std::nullopt, false},
        SearchCase{"exp_plus_unknown", "exp( X ) + X", "0", -0.5671432904097838, false},
        SearchCase{"twice_on_one_side", "X + X", "4", 2.0, false},
        SearchCase{"large_root", "exp( X )", "1000000000000000000000000000000", 69.07755278982137,
                   false}));

double ulp(double x) {
  const float f = std::fabs(static_cast<float>(x));
  return std::nextafter(f, INFINITY) - f;
}

// Substitution: the sides agree to a few units in the last place of the larger one, or their
// difference changes sign between x and a neighbouring float, so that no float comes closer.
bool is_float_root(const char* left, const char* right, float x) {
  auto difference = [&](float at) { return double{side_value(left, at)} - side_value(right, at); };
  const double scale = std::max(std::fabs(side_value(left, x)), std::fabs(side_value(right, x)));
  const double d = difference(x);
  if (std::fabs(d) <= 4 * ulp(scale)) return true;
  for (const float neighbour : {std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)}) {
    if ((d < 0) != (difference(neighbour) < 0)) return true;
  }
  return false;
}

struct RootsCase {
  const char* left;
  const char* right;
  std::vector<double> first_roots;   // the nearest roots, in closed form and in order
  std::optional<std::size_t> count;  // how many roots in all, where the scan range fixes it
  double period;                     // the roots repeat every `period` (0: no period)
  bool more;
};

void PrintTo(const RootsCase& c, std::ostream* os) {
  *os << c.left << " = " << c.right;
}

class SearchRoots : public ::testing::TestWithParam<RootsCase> {};

TEST_P(SearchRoots, ListsEveryRootNearestZeroFirst) {
  const RootsCase& c = GetParam();
  Module1 m;
  load_equation(m, c.left, c.right);
  RecordedMessages messages;
  const SearchSolution solution = solve_by_search(m, messages, 0);
  ASSERT_TRUE(solution.found);
  EXPECT_TRUE(messages.texts.empty());
  const std::vector<double>& roots = solution.roots;
  ASSERT_GE(roots.size(), c.first_roots.size());
  EXPECT_EQ(solution.value, roots.front());
  if (c.count) {
    EXPECT_EQ(roots.size(), *c.count);
  }
  EXPECT_EQ(solution.more_roots, c.more);
  EXPECT_EQ(solution.other_roots(), roots.size() > 1);
  for (std::size_t i = 0; i < c.first_roots.size(); ++i) {
    EXPECT_LE(std::fabs(roots[i] - c.first_roots[i]), 2 * ulp(c.first_roots[i]))
        << "root " << i << ": " << roots[i];
  }
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const float x = roots[i];
    SCOPED_TRACE(x);
    if (i > 0) {
      // Strictly by increasing magnitude, the positive one first on a tie: distinct, too.
      const float before = roots[i - 1];
      EXPECT_TRUE(std::fabs(before) < std::fabs(x) ||
                  (std::fabs(before) == std::fabs(x) && before > 0 && x < 0));
    }
    EXPECT_TRUE(is_float_root(c.left, c.right, x));
    // Where floats still tell the degrees apart, a periodic root is one of the closed-form ones.
    if (c.period != 0 && std::fabs(x) < 1e6) {
      const double offset = std::remainder(x - c.first_roots.front(), c.period);
      const double mirrored = std::remainder(x + c.first_roots.front() - c.period / 2, c.period);
      EXPECT_LE(std::min(std::fabs(offset), std::fabs(mirrored)), 2 * ulp(x) + 1e-3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Equations, SearchRoots,
    ::testing::Values(
        // Roots of both signs, the positive one first.
        RootsCase{"X * X", "4", {2, -2}, 2, 0, false},
        RootsCase{"X * X * X - X", "0", {0, 1, -1}, 3, 0, false},
        RootsCase{"( X - 3 ) * ( X - 3 ) * ( X + 3 )", "0", {3, -3}, 2, 0, false},
        // Seven roots: all listed (the note shows five of the others).
        RootsCase{"X * ( X * X - 1 ) * ( X * X - 4 ) * ( X * X - 9 )",
                  "0",
                  {0, 1, -1, 2, -2, 3, -3},
                  7,
                  0,
                  false},
        // Sides that touch without crossing: a double root of a polynomial, the top of a sine.
        RootsCase{"( X - 3 ) * ( X - 3 ) * X", "0", {0, 3}, 2, 0, false},
        RootsCase{"( X + 7 ) * ( X + 7 )", "0", {-7}, 1, 0, false},
        // Roots without end, touching or crossing: the nearest ones, and a note that there are
        // more.
        RootsCase{"sin( X ) * sin( X )", "1", {90, -90}, std::nullopt, 180, true},
        RootsCase{"1 / 3 * sin( 3 * X ) - 1 / 3", "0", {30}, std::nullopt, 120, true},
        RootsCase{"sin( X )", "0.5", {30, 150, -330}, std::nullopt, 360, true}));

TEST(SearchSolve, NoRealSolutionShowsTheMessage) {
  Module1 m;
  load_equation(m, "X * X + 1", "0");
  RecordedMessages messages;
  const SearchSolution solution = solve_by_search(m, messages, 0);
  EXPECT_FALSE(solution.found);
  EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(kTextNoSolution)});
  EXPECT_EQ(messages.titles, std::vector<std::string>{"エラー"});
}

TEST(SearchSolve, SidesThatComeCloseWithoutTouchingHaveNoRoot) {
  // Each difference dips between trial points and comes within 0.001 of zero, never to it.
  for (const auto& [left, right] :
       {std::pair{"( X - 3 ) * ( X - 3 ) + 0.001", "0"}, std::pair{"sin( X ) * sin( X )", "1.001"},
        std::pair{"X + 1 / X", "1.999"}}) {
    SCOPED_TRACE(left);
    Module1 m;
    load_equation(m, left, right);
    RecordedMessages messages;
    const SearchSolution solution = solve_by_search(m, messages, 0);
    EXPECT_FALSE(solution.found) << solution.value;
    EXPECT_TRUE(solution.roots.empty());
    EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(kTextNoSolution)});
  }
}

TEST(SearchSolve, APoleIsNoRoot) {
  // tan jumps across 90 degrees; 1 / (X - 3) changes sign at 3 without a root.
  for (const char* left : {"1 / ( X - 3 )", "tan( X ) * 0 + 1 / ( X - 90 )"}) {
    SCOPED_TRACE(left);
    Module1 m;
    load_equation(m, left, "0");
    RecordedMessages messages;
    EXPECT_FALSE(solve_by_search(m, messages, 0).found);
  }
}

TEST(SearchSolve, WhereASideHasNoValueThereIsNoSignChange) {
  // sqrt has no value for X < 4: the walk on the negative side finds nothing, the root is 5.
  Module1 m;
  load_equation(m, "sqrt( X - 4 )", "1");
  RecordedMessages messages;
  const SearchSolution solution = solve_by_search(m, messages, 0);
  ASSERT_TRUE(solution.found);
  EXPECT_FLOAT_EQ(solution.value, 5);
  EXPECT_FALSE(solution.other_roots());
  EXPECT_TRUE(messages.texts.empty());
}

TEST(SearchSolve, BrokenRecordIsSaidSoAndNotSearched) {
  // A group running past the side's last term, on the side with the unknown or the other one.
  for (const bool on_unknown_side : {true, false}) {
    SCOPED_TRACE(on_unknown_side);
    Module1 m;
    load_equation(m, "X + X", "4");
    auto& group_count = on_unknown_side ? m.left.group_count : m.right.group_count;
    auto& first = on_unknown_side ? m.left.group_first : m.right.group_first;
    auto& last = on_unknown_side ? m.left.group_last : m.right.group_last;
    group_count = 1;
    first[1] = 1;
    last[1] = 5;
    RecordedMessages messages;
    EXPECT_FALSE(solve_by_search(m, messages, 0).found);
    EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(kTextBrokenExpression)});
  }
}

TEST(SearchSolve, UnknownNowhereIsNoSolution) {
  Module1 m;
  load_equation(m, "2", "3");
  RecordedMessages messages;
  EXPECT_FALSE(solve_by_search(m, messages, 0).found);
  EXPECT_EQ(messages.texts.size(), 1u);
}

}  // namespace
}  // namespace zarukusu
