// The double-precision mode as a person meets it: sides evaluated to the double nearest the truth
// and shown with 15 digits, equations solved by the inversion to exact angles and by the search
// down to neighbouring doubles, values beyond the floats kept and values beyond the doubles
// refused. The same sides in the float mode show what the flag switches.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/solve_equation.h"
#include "side_builder.h"
#include "ulps.h"

namespace zarukusu {
namespace {

using testing::ulps_between;

using testing::load_equation;
using testing::load_side;
using testing::RecordedMessages;

std::vector<ShownMessage> error(std::string_view text) {
  return {{std::string(kTitleError), std::string(text)}};
}

struct EvaluateCase {
  const char* side;
  bool precise;
  std::optional<double> value;  // none: no value, the message instead (either zero will do)
  const char* shown;            // the value as the mode shows it
  std::string_view message;
};

TEST(PreciseMode, EvaluatesToTheNearestDoubleAndShowsFifteenDigits) {
  constexpr std::nullopt_t none = std::nullopt;
  for (const EvaluateCase& c : {
           EvaluateCase{"sin( 30 )", true, 0.5, "0.5", {}},
           EvaluateCase{"cos( 90 )", true, 0.0, "0", {}},
           EvaluateCase{"tan( 45 )", true, 1.0, "1", {}},
           EvaluateCase{"sin( 180 )", true, 0.0, "0", {}},
           EvaluateCase{"sqrt( 2 )", true, 1.4142135623730951, "1.4142135623731", {}},
           EvaluateCase{"1 / 3", true, 0.3333333333333333, "0.333333333333333", {}},
           EvaluateCase{"123456789 * 9", true, 1111111101.0, "1111111101", {}},
           // The sum is not 0.3, but 15 digits show it so.
           EvaluateCase{"0.1 + 0.2", true, 0.30000000000000004, "0.3", {}},
           EvaluateCase{"1E+30 * 1E+30", true, 1e30 * 1e30, "1E+60", {}},
           EvaluateCase{"1E+300 * 1E+300", true, none, nullptr, kTextOverflow},
           EvaluateCase{"exp( 710 )", true, none, nullptr, kTextOverflow},
           EvaluateCase{"tan( 90 )", true, none, nullptr, kTextInvalidValue},
           EvaluateCase{"tan( -270 )", true, none, nullptr, kTextInvalidValue},
           // The float mode: the program's pi, a float at every step, the float range.
           EvaluateCase{"sin( 30 )", false, 0.50000006f, "0.50000006", {}},
           EvaluateCase{"sqrt( 2 )", false, 1.4142135f, "1.4142135", {}},
           EvaluateCase{"123456789 * 9", false, 1111111168.0f, "1.1111112E+09", {}},
           EvaluateCase{"1E+30 * 1E+30", false, none, nullptr, kTextOverflow},
       }) {
    SCOPED_TRACE(std::string(c.side) + (c.precise ? " (double mode)" : " (float mode)"));
    Module1 m;
    m.precise = c.precise ? kTrue : kFalse;
    load_side(m, c.side);
    RecordedMessages shown;
    const EvaluationResult result = evaluate_side(m, m.buffer, shown);
    if (c.value) {
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(ulps_between(result.value, *c.value), 0u) << ::testing::PrintToString(result.value);
      EXPECT_TRUE(result.messages.empty());
      EXPECT_EQ(value_to_text(result.value, c.precise), c.shown);
    } else {
      EXPECT_FALSE(result.has_value());
      EXPECT_EQ(result.messages, error(c.message));
    }
  }
}

struct SolveCase {
  const char* left;
  const char* right;
  SolveStatus status;
  double root = 0;                  // the answer, when solved
  std::uint64_t ulps = 0;           // how far from the double nearest the true root it may be
  std::vector<double> others = {};  // roots that must be listed besides it, each within an ulp
  std::string_view message = {};
};

SolveResult solve_precisely(const SolveCase& c, RecordedMessages& shown) {
  Module1 m;
  m.precise = kTrue;
  load_equation(m, c.left, c.right);
  return solve_equation(m, 0, shown);
}

void expect_solved(const SolveCase& c) {
  SCOPED_TRACE(std::string(c.left) + " = " + c.right);
  RecordedMessages shown;
  const SolveResult result = solve_precisely(c, shown);
  EXPECT_TRUE(result.precise);
  ASSERT_EQ(result.status, c.status);
  if (c.status != SolveStatus::kSolved) {
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(result.messages, error(c.message));
    return;
  }
  EXPECT_TRUE(result.messages.empty());
  EXPECT_LE(ulps_between(result.value, c.root), c.ulps) << ::testing::PrintToString(result.value);
  ASSERT_FALSE(result.roots.empty());
  EXPECT_EQ(result.roots.front(), result.value);
  for (const double other : c.others) {
    bool listed = false;
    for (const double root : result.roots) listed = listed || ulps_between(root, other) <= 1;
    EXPECT_TRUE(listed) << "no root within an ulp of " << ::testing::PrintToString(other);
  }
}

// The inversion undoes each function to the double nearest the true root: the exact angles
// exactly, the others within an ulp (two for the hyperbolic functions).
TEST(PreciseMode, InversionUndoesEveryFunctionToTheNearestDouble) {
  using enum SolveStatus;
  for (const SolveCase& c : {
           SolveCase{"sin( X ) * 2", "1", kSolved, 30, 0, {150}},
           SolveCase{"sin( X )", "0.5", kSolved, 30},
           SolveCase{"cos( X )", "0.5", kSolved, 60, 0, {-60}},
           SolveCase{"tan( X )", "1", kSolved, 45, 0, {-135}},
           SolveCase{"log( X )", "2", kSolved, 100},
           SolveCase{"ln( X )", "1", kSolved, 2.718281828459045, 1},
           SolveCase{"exp( X )", "2", kSolved, 0.6931471805599453, 1},
           SolveCase{"sqrt( X )", "3", kSolved, 9},
           SolveCase{"asin( X )", "30", kSolved, 0.5},
           SolveCase{"asin( X )", "-90", kSolved, -1},
           SolveCase{"acos( X )", "60", kSolved, 0.5},
           SolveCase{"acos( X )", "180", kSolved, -1},
           SolveCase{"atan( X )", "45", kSolved, 1},
           SolveCase{"sinh( X )", "1", kSolved, 0.881373587019543, 2},
           SolveCase{"cosh( X )", "2", kSolved, 1.3169578969248168, 2, {-1.3169578969248168}},
           SolveCase{"tanh( X )", "0.5", kSolved, 0.5493061443340549, 2},
           SolveCase{"X ^( 2 )^", "2", kSolved, 1.4142135623730951, 1, {-1.4142135623730951}},
       }) {
    expect_solved(c);
  }
}

// An angle beyond the range of an inverse function is no value of it: no solution, where the float
// mode would take the sine of any angle.
TEST(PreciseMode, InversionFindsNoSolutionOutsideTheRangeOfAnInverseFunction) {
  using enum SolveStatus;
  for (const SolveCase& c : {
           SolveCase{"asin( X )", "100", kNoSolution, 0, 0, {}, kTextNoSolution},
           SolveCase{"asin( X )", "-90.5", kNoSolution, 0, 0, {}, kTextNoSolution},
           SolveCase{"acos( X )", "-10", kNoSolution, 0, 0, {}, kTextNoSolution},
           SolveCase{"acos( X )", "181", kNoSolution, 0, 0, {}, kTextNoSolution},
           SolveCase{"atan( X )", "90", kNoSolution, 0, 0, {}, kTextNoSolution},
           SolveCase{"atan( X )", "-90", kNoSolution, 0, 0, {}, kTextNoSolution},
           SolveCase{"sqrt( X )", "-1", kNoSolution, 0, 0, {}, kTextNoSolution},
           // A sine beyond 1 is refused as a value, as in the float mode.
           SolveCase{"sin( X )", "2", kRefused, 0, 0, {}, kTextInvalidValue},
       }) {
    expect_solved(c);
  }

  Module1 m;
  load_equation(m, "asin( X )", "100");
  RecordedMessages shown;
  EXPECT_EQ(solve_equation(m, 0, shown).status, SolveStatus::kSolved);
}

// With the unknown in two terms the search solves; in the double mode it refines each root down to
// neighbouring doubles, where the float mode stops at neighbouring floats.
TEST(PreciseMode, SearchRefinesEveryRootToNeighbouringDoubles) {
  using enum SolveStatus;
  for (const SolveCase& c : {
           SolveCase{"X * X + X", "1", kSolved, 0.6180339887498949, 1, {-1.618033988749895}},
           SolveCase{"X * X", "2", kSolved, 1.4142135623730951, 1, {-1.4142135623730951}},
           SolveCase{"X * X", "3 * X + 1", kSolved, -0.30277563773199456, 1, {3.302775637731995}},
           SolveCase{"exp( X ) + X", "0", kSolved, -0.5671432904097838, 1},
           SolveCase{
               "2 ^( sin( X ) )^", "1.5", kSolved, 35.800340903853225, 1, {144.19965909614677}},
           // Sides that touch without crossing: the plainest number where they agree.
           SolveCase{"sin( X ) * sin( X )", "1", kSolved, 90, 0, {-90, -630, 1890}},
           SolveCase{"( X - 3 ) * ( X - 3 ) * X", "0", kSolved, 0, 0, {3}},
           // Steep beside the edge of the logarithm's domain: the solver's tolerance is a few
           // doubles wide there, the root between neighbours.
           SolveCase{"log( X + 1 ) * X", "3", kSolved, -0.9990068437744386, 1, {4.193235413957245}},
       }) {
    expect_solved(c);
  }

  Module1 m;
  load_equation(m, "X * X", "2");
  RecordedMessages shown;
  const SolveResult floats = solve_equation(m, 0, shown);
  ASSERT_TRUE(floats.has_value());
  EXPECT_EQ(floats.value, double{1.4142135f});
}

// A sine's tops repeat without end. Near zero the sides agree over a wide run of doubles, of which
// the top is the plainest; far out, where neighbouring doubles are a sixty-fourth apart, over one
// double alone. Each root listed is a top itself, not a double beside it.
TEST(PreciseMode, SearchFindsEachTouchingRootExactlyNearAndFar) {
  Module1 m;
  m.precise = kTrue;
  load_equation(m, "1 / 3 * sin( 3 * X ) - 1 / 3", "0");
  RecordedMessages shown;
  const SolveResult result = solve_equation(m, 0, shown);
  ASSERT_EQ(result.status, SolveStatus::kSolved);
  EXPECT_EQ(result.value, 30);
  EXPECT_TRUE(result.more_roots);
  ASSERT_FALSE(result.roots.empty());
  EXPECT_GT(std::fabs(result.roots.back()), 0x1p46);
  for (const double root : result.roots) {
    // The tops are at 30 + 120k degrees; integers this size are exact doubles.
    EXPECT_EQ(std::remainder(root - 30, 120), 0) << ::testing::PrintToString(root);
  }
}

}  // namespace
}  // namespace zarukusu
