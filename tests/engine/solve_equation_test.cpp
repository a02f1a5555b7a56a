#include "engine/solve_equation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

const std::string kDiv0(kTextDivideByZero);
const std::string kLog(kTextLogNotPositive);
const std::string kInvalid(kTextInvalidValue);
const std::string kOverflow(kTextOverflow);
const std::string kNoSolution(kTextNoSolution);
const std::string kBroken(kTextBrokenExpression);

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What an earlier solve left in the registers; each outcome must replace or keep it.
constexpr float kEarlierAnswer = 123.5f;

// The value of a side as the calculator shows it, computed apart from the solve.
float value_of(const char* side) {
  Module1 m;
  load_side(m, side);
  RecordedMessages ignored;
  evaluate_expression(m, ignored);
  return m.calc_result;
}

bool same_float(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// The messages shown, in order, all as errors; the result keeps exactly the ones shown.
void expect_messages(const RecordedMessages& shown, const SolveResult& result,
                     const std::vector<std::string>& texts) {
  EXPECT_EQ(shown.texts, texts);
  EXPECT_EQ(shown.titles, std::vector<std::string>(texts.size(), std::string(kTitleError)));
  std::vector<std::string> kept_titles;
  std::vector<std::string> kept_texts;
  for (const ShownMessage& message : result.messages) {
    kept_titles.push_back(message.title);
    kept_texts.push_back(message.text);
  }
  EXPECT_EQ(kept_texts, shown.texts);
  EXPECT_EQ(kept_titles, shown.titles);
}

struct Case {
  const char* left;
  const char* right;
  SolveStatus status;
  std::optional<float> value;  // exact; a NaN where no number may come out
  std::vector<float> roots;    // all the search's roots, or the nearest ones when more_roots
  bool more_roots;
  std::vector<std::string> messages;
};

// Solves for X (slot 0) over registers that an earlier, failed computation left behind.
void expect_outcome(const Case& c) {
  SCOPED_TRACE(std::string(c.left) + " = " + c.right);
  Module1 m;
  load_equation(m, c.left, c.right);
  m.solve_value = kEarlierAnswer;
  m.calc_failed = kTrue;
  RecordedMessages shown;
  const SolveResult result = solve_equation(m, 0, shown);

  EXPECT_EQ(result.status, c.status);
  expect_messages(shown, result, c.messages);
  if (c.value) {
    EXPECT_TRUE(same_float(result.value, *c.value)) << result.value << " vs " << *c.value;
  }
  if (c.more_roots) {
    ASSERT_GE(result.roots.size(), c.roots.size());
    EXPECT_EQ(std::vector<double>(result.roots.begin(), result.roots.begin() + c.roots.size()),
              std::vector<double>(c.roots.begin(), c.roots.end()));
  } else {
    EXPECT_EQ(result.roots, std::vector<double>(c.roots.begin(), c.roots.end()));
  }
  EXPECT_EQ(result.more_roots, c.more_roots);

  // Only a solve without an error has a result; the engine's registers still hold what it
  // reached after a refusal or an error.
  EXPECT_EQ(result.has_value(), c.status == SolveStatus::kSolved);
  const bool reached = c.status == SolveStatus::kSolved || c.status == SolveStatus::kRefused ||
                       c.status == SolveStatus::kError;
  if (reached) {
    EXPECT_EQ(m.solve_value, result.value);
    EXPECT_EQ(m.calc_failed, kFalse);
  } else if (c.status == SolveStatus::kNoSolution) {
    EXPECT_EQ(m.solve_value, kEarlierAnswer);
  } else if (c.value) {
    EXPECT_TRUE(same_float(m.solve_value, *c.value)) << m.solve_value;
  }
}

TEST(SolveEquation, SolvesByInversionWithTheUnknownOnEitherSide) {
  const Case cases[] = {
      {"X * 3 + 5", "35", SolveStatus::kSolved, 10, {10}, false, {}},
      {"35", "X * 3 + 5", SolveStatus::kSolved, 10, {10}, false, {}},
      {"16", "2 ^( X + 1 )^", SolveStatus::kSolved, 3, {3}, false, {}},
      // The known side is evaluated in full, groups and functions included.
      {"X / 4", "sqrt( 9 ) + ( 1 + 4 )", SolveStatus::kSolved, 32, {32}, false, {}},
      // A third: the float nearest to it.
      {"X * 3", "1", SolveStatus::kSolved, 1.0f / 3, {1.0f / 3}, false, {}},
      // The inversion's answer first, then the roots the search confirms besides it.
      {"X ^( 2 )^", "4", SolveStatus::kSolved, 2, {2, -2}, false, {}},
      {"X ^( 3 )^", "8", SolveStatus::kSolved, 2, {2}, false, {}},
  };
  for (const Case& c : cases) expect_outcome(c);
}

TEST(SolveEquation, SolvesBySearchWhereTheInversionCannot) {
  const Case cases[] = {
      {"X + X", "5", SolveStatus::kSolved, 2.5f, {2.5f}, false, {}},
      {"X", "X * 2 + 1", SolveStatus::kSolved, -1, {-1}, false, {}},
      {"X * 2", "1 + X", SolveStatus::kSolved, 1, {1}, false, {}},
      // Both roots, the positive one first and taken as the answer.
      {"X * X", "4", SolveStatus::kSolved, 2, {2, -2}, false, {}},
      {"X * X * X - X", "0", SolveStatus::kSolved, 0, {0, 1, -1}, false, {}},
      // One term, but a power of a power the inversion cannot undo: (2^X)² = 64.
      {"2 ^( X )^ ^( 2 )^", "64", SolveStatus::kSolved, 3, {3}, false, {}},
      // sin X = 1: roots every 360 degrees without end; the nearest come first.
      {"2 ^( sin( X ) )^", "2", SolveStatus::kSolved, 90, {90, -270, 450}, true, {}},
  };
  for (const Case& c : cases) expect_outcome(c);
}

TEST(SolveEquation, NoSolutionSaysSoAndKeepsTheEarlierAnswer) {
  const Case cases[] = {
      // No real number has a negative square root: found by the inversion.
      {"sqrt( X )", "-2", SolveStatus::kNoSolution, std::nullopt, {}, false, {kNoSolution}},
      // X² + 1 never reaches 0: found by the search.
      {"X * X + 1", "0", SolveStatus::kNoSolution, std::nullopt, {}, false, {kNoSolution}},
  };
  for (const Case& c : cases) expect_outcome(c);
}

TEST(SolveEquation, RefusedInversionShowsWhyAndKeepsTheValueReached) {
  const Case cases[] = {
      {"sin( X )", "2", SolveStatus::kRefused, 2, {}, false, {kInvalid}},
      // (7 - 1) / 2 = 3, where the sine could not be undone.
      {"sin( X ) * 2 + 1", "7", SolveStatus::kRefused, 3, {}, false, {kInvalid}},
  };
  for (const Case& c : cases) expect_outcome(c);
}

TEST(SolveEquation, NoValueWhereASideOrTheSolveReachesNoNumber) {
  const Case cases[] = {
      // The known side overflows, before the inversion and before a search.
      {"X * 2",
       "100000000000000000000 * 100000000000000000000",
       SolveStatus::kNoValue,
       std::nullopt,
       {},
       false,
       {kOverflow}},
      {"X + X",
       "1000000000000000000000000000000 / 0.000000001",
       SolveStatus::kNoValue,
       std::nullopt,
       {},
       false,
       {kOverflow}},
      // The inversion itself overflows: no number at all, not even in solve_value.
      {"X / 100000000000000000000",
       "10000000000000000000000000000000",
       SolveStatus::kNoValue,
       kNaN,
       {},
       false,
       {kOverflow}},
  };
  for (const Case& c : cases) expect_outcome(c);
}

// The engine leaves out a division by zero or a logarithm it cannot take and goes on, so the
// number the inversion reaches is not the answer: there is none. The search would find such a
// side without a value at every trial, so it does not start.
TEST(SolveEquation, AnErrorOnTheWayLeavesNoResult) {
  const float quotient_left_out = value_of("1 / 0 + 3");
  const float logarithm_left_out = value_of("log( -1 )");
  const Case cases[] = {
      {"X", "1 / 0 + 3", SolveStatus::kError, quotient_left_out, {}, false, {kDiv0}},
      {"1 / 0 + 3", "X * 2", SolveStatus::kError, quotient_left_out / 2, {}, false, {kDiv0}},
      {"X", "log( -1 )", SolveStatus::kError, logarithm_left_out, {}, false, {kLog}},
      // On the unknown's own side too.
      {"X + log( 0 )", "5", SolveStatus::kError, 5 - value_of("log( 0 )"), {}, false, {kLog}},
      {"X + X", "1 / 0 + 3", SolveStatus::kNoValue, std::nullopt, {}, false, {kDiv0}},
      {"X + X", "log( -1 )", SolveStatus::kNoValue, std::nullopt, {}, false, {kLog}},
  };
  for (const Case& c : cases) expect_outcome(c);
}

// sin X = 0.5 has roots every 360° from 30 and from 150: the inversion answers 30, the search
// lists 150 and says that there are more, and the root at 30 is not listed twice.
TEST(SolveEquation, InversionListsTheOtherRootsTheSearchConfirms) {
  Module1 m;
  load_equation(m, "sin( X )", "0.5");
  RecordedMessages shown;
  const SolveResult result = solve_equation(m, 0, shown);
  ASSERT_EQ(result.status, SolveStatus::kSolved);
  EXPECT_NEAR(result.value, 30, 1e-4);
  ASSERT_GE(result.roots.size(), 3u);
  EXPECT_EQ(result.roots[0], result.value);
  EXPECT_NEAR(result.roots[1], 150, 1e-3);
  for (std::size_t i = 1; i < result.roots.size(); ++i) {
    EXPECT_GT(std::fabs(result.roots[i] - 30), 1) << result.roots[i];
  }
  EXPECT_TRUE(result.more_roots);
  EXPECT_TRUE(shown.texts.empty());
  // The search leaves the registers as the inversion did.
  EXPECT_EQ(m.solve_value, result.value);
  EXPECT_EQ(m.calc_failed, kFalse);
}

TEST(SolveEquation, UnknownAbsentComputesNothing) {
  struct Absent {
    const char* left;
    const char* right;
    int unknown;
  };
  const Absent cases[] = {
      {"1 + 2", "3", 0},
      {"X * 3 + 5", "35", 1},  // X is slot 0
      {"X * 3 + 5", "35", -1},
      {"X * 3 + 5", "35", kVarSlots},
  };
  for (const Absent& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " = " + c.right + ", slot " + std::to_string(c.unknown));
    Module1 m;
    load_equation(m, c.left, c.right);
    m.work = m.left;
    m.calc_result = 42.5f;
    m.solve_value = kEarlierAnswer;
    m.calc_failed = kTrue;
    m.unknown_term = 7;
    const Module1 before = m;
    RecordedMessages shown;
    const SolveResult result = solve_equation(m, c.unknown, shown);
    EXPECT_EQ(result.status, SolveStatus::kUnknownAbsent);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(result.roots.empty());
    expect_messages(shown, result, {});
    EXPECT_EQ(m.work, before.work);
    EXPECT_EQ(m.calc_result, before.calc_result);
    EXPECT_EQ(m.solve_value, before.solve_value);
    EXPECT_EQ(m.calc_failed, before.calc_failed);
    EXPECT_EQ(m.unknown_term, before.unknown_term);
  }
}

// Variables other than the unknown take part with the values their terms hold.
TEST(SolveEquation, SolvesForTheVariableSlotAskedFor) {
  Module1 m;
  load_equation(m, "X * 4", "2 + 6");
  m.left.term_value[1] = 3;  // X (slot 0) holds 3
  m.right.term_var[1] = 3;   // the 2 is variable slot 2, holding 2
  RecordedMessages shown;

  SolveResult result = solve_equation(m, 0, shown);
  EXPECT_EQ(result.status, SolveStatus::kSolved);
  EXPECT_EQ(result.value, 2);  // X * 4 = 2 + 6

  result = solve_equation(m, 2, shown);
  EXPECT_EQ(result.status, SolveStatus::kSolved);
  EXPECT_EQ(result.value, 6);  // 3 * 4 = slot 2 + 6
  EXPECT_TRUE(shown.texts.empty());
}

// The inversion works from m.unknown_term: the last term linked to the unknown, looked for on the
// right side first.
TEST(SolveEquation, UnknownTermIsTheLastOneOnTheRightBeforeTheLeft) {
  struct Term {
    const char* left;
    const char* right;
    int term;
  };
  const Term cases[] = {
      {"X * 3 + 5", "35", 1},
      {"35", "5 + X * 3", 2},
      {"X + 1 + X", "7", 3},
      {"X * 2", "1 + X", 2},  // X is also the left side's first term
  };
  for (const Term& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " = " + c.right);
    Module1 m;
    load_equation(m, c.left, c.right);
    m.unknown_term = 9;  // from an earlier solve
    RecordedMessages shown;
    EXPECT_EQ(solve_equation(m, 0, shown).status, SolveStatus::kSolved);
    EXPECT_EQ(m.unknown_term, c.term);
  }
}

struct Spoiled {
  const char* what;
  const char* left;
  const char* right;
  void (*spoil)(Module1&);
};

const Spoiled kSpoiled[] = {
    {"known side before the inversion", "X * 3 + 5", "35",
     [](Module1& m) { m.right.group_count = 25; }},
    {"the unknown's side", "35", "X * 3 + 5", [](Module1& m) { m.right.group_count = 25; }},
    {"known side before a search", "X + X", "5", [](Module1& m) { m.right.group_count = 25; }},
    {"the searched side", "5", "X + X", [](Module1& m) { m.right.group_count = 25; }},
    {"negative group count", "5", "X + X", [](Module1& m) { m.right.group_count = -1; }},
    {"group bound past the terms", "X * 3 + 5", "( 35 )",
     [](Module1& m) { m.right.group_last[1] = 30; }},
    {"term count past the arrays", "X * 3 + 5", "35", [](Module1& m) { m.right.term_count = 25; }},
};

TEST(SolveEquation, BrokenRecordIsRefusedWithItsMessageOnce) {
  for (const Spoiled& c : kSpoiled) {
    SCOPED_TRACE(c.what);
    Module1 m;
    load_equation(m, c.left, c.right);
    c.spoil(m);
    RecordedMessages shown;
    const SolveResult result = solve_equation(m, 0, shown);
    EXPECT_EQ(result.status, SolveStatus::kBroken);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(result.roots.empty());
    expect_messages(shown, result, {kBroken});
  }
}

// The assembly window may be building a side while the equation is solved.
TEST(SolveEquation, LeavesTheAssemblyBufferAsItWas) {
  auto expect_kept = [](const char* left, const char* right, void (*spoil)(Module1&)) {
    SCOPED_TRACE(std::string(left) + " = " + right);
    Module1 m;
    load_equation(m, left, right);
    if (spoil != nullptr) spoil(m);
    load_side(m, "7 * ( 1 + 2 ) - sin( 30 )");
    const Side building = m.buffer;
    RecordedMessages shown;
    solve_equation(m, 0, shown);
    EXPECT_EQ(m.buffer, building);
  };
  const std::pair<const char*, const char*> equations[] = {
      {"X * 3 + 5", "35"}, {"X * X", "4"},     {"sqrt( X )", "-2"},    {"X * X + 1", "0"},
      {"sin( X )", "2"},   {"X", "1 / 0 + 3"}, {"X + X", "log( -1 )"}, {"2 ^( sin( X ) )^", "2"},
  };
  for (const auto& [left, right] : equations) expect_kept(left, right, nullptr);
  for (const Spoiled& c : kSpoiled) expect_kept(c.left, c.right, c.spoil);
}

// Slot 0 is X; the equation X * 3 + Y = Y + 1 links slot 0 and slot 1 on both sides.
void load_linked_equation(Module1& m) {
  load_equation(m, "X * 3 + 0", "0 + 1");
  m.left.term_var[3] = 2;
  m.right.term_var[1] = 2;
  m.var_count = 2;
}

void store_expression(Module1& m, int slot, const char* expression) {
  load_side(m, expression);
  copy_side(m.buffer, m.var_expr[slot]);
  m.var_is_expr[slot] = kTrue;
}

TEST(SolveEquation, RecomputeGivesTheNewValueToDependentVariablesAndTheEquation) {
  Module1 m;
  load_linked_equation(m);
  store_expression(m, 1, "X * 2");
  m.var_value[1] = 99;  // from before X changed
  load_side(m, "7 * ( 1 + 2 )");
  const Side building = m.buffer;
  // Several changes in turn: each reaches the expression, not only the first.
  for (const float x : {7.0f, 2.5f, -3.0f}) {
    SCOPED_TRACE(x);
    m.var_value[0] = x;
    RecordedMessages shown;
    recompute_dependent_variables(m, 0, shown);
    EXPECT_TRUE(shown.texts.empty());
    EXPECT_EQ(m.var_value[0], x);
    EXPECT_EQ(m.var_value[1], x * 2);
    EXPECT_EQ(m.left.term_value[1], x);
    EXPECT_EQ(m.left.term_value[3], x * 2);
    EXPECT_EQ(m.right.term_value[1], x * 2);
    // Typed numbers keep their values.
    EXPECT_EQ(m.left.term_value[2], 3);
    EXPECT_EQ(m.right.term_value[2], 1);
  }
  EXPECT_EQ(m.buffer, building);
}

TEST(SolveEquation, RecomputeGivesADependentVariableWithoutAValueANaN) {
  Module1 m;
  load_linked_equation(m);
  m.var_count = 3;
  store_expression(m, 1, "X ^( 50 )^");
  store_expression(m, 2, "X + 1");
  m.var_value[0] = 7;
  RecordedMessages shown;
  recompute_dependent_variables(m, 0, shown);
  EXPECT_EQ(shown.texts, std::vector<std::string>{kOverflow});  // 7^50 is beyond a float
  EXPECT_TRUE(std::isnan(m.var_value[1]));
  EXPECT_TRUE(std::isnan(m.left.term_value[3]));
  EXPECT_TRUE(std::isnan(m.right.term_value[1]));
  // The other dependent variables are still brought up to date.
  EXPECT_EQ(m.var_value[2], 8);

  // The equation that uses it has no value to solve against.
  RecordedMessages solving;
  const SolveResult result = solve_equation(m, 0, solving);
  EXPECT_EQ(result.status, SolveStatus::kNoValue);
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(solving.texts, std::vector<std::string>{kInvalid});
}

// The right side alone (the left-side-fixed mode): a value reached around an error is none.
TEST(SolveEquation, SideEvaluatedAroundAnErrorHasNoValue) {
  struct Row {
    const char* side;
    EvaluationStatus status;
    std::vector<std::string> messages;
  };
  const Row rows[] = {
      {"2 + 3 * 4", EvaluationStatus::kValue, {}},
      {"log( -5 ) + 1", EvaluationStatus::kError, {kLog}},
      {"6 / 0 + 1", EvaluationStatus::kError, {kDiv0}},
      {"100000000000000000000 * 100000000000000000000", EvaluationStatus::kNoValue, {kOverflow}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side);
    Module1 m;
    load_side(m, row.side);
    RecordedMessages shown;
    const EvaluationResult result = evaluate_side(m, m.buffer, shown);
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.has_value(), row.status == EvaluationStatus::kValue);
    EXPECT_EQ(shown.texts, row.messages);
    if (result.has_value()) {
      EXPECT_EQ(result.value, value_of(row.side));
    }
  }
}

// An expression evaluated around an error (the logarithm left out) gives its variable no value.
TEST(SolveEquation, RecomputeGivesNoValueFromAnEvaluationThatShowedAnError) {
  Module1 m;
  load_linked_equation(m);
  m.var_count = 2;
  store_expression(m, 1, "log( X ) + 1");
  m.var_value[0] = -5;
  RecordedMessages shown;
  recompute_dependent_variables(m, 0, shown);
  EXPECT_EQ(shown.texts, std::vector<std::string>{kLog});
  EXPECT_TRUE(std::isnan(m.var_value[1]));
  EXPECT_TRUE(std::isnan(m.left.term_value[3]));

  m.var_value[0] = 100;
  recompute_dependent_variables(m, 0, shown);
  EXPECT_EQ(m.var_value[1], 3);
}

}  // namespace
}  // namespace zarukusu
