// The planned steps against the walk they stand for: wherever the walk shows no message, the
// plan's value bit for bit; wherever it shows one, no planned value.

#include "engine/evaluation_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "side_builder.h"

namespace zarukusu::detail {
namespace {

struct Walked {
  bool shown_or_failed;
  double value;
};

Walked walk(Module1 m) {
  testing::RecordedMessages messages;
  Calculation calculation(m, messages);
  calculation.evaluate(m.buffer);
  calculation.finish_evaluation();
  return {!messages.texts.empty() || m.calc_failed == kTrue, m.calc_result};
}

struct Tally {
  int planned = 0;  // records with a plan
  int valued = 0;   // of which the plan reached a value
};

// Compares plan and walk on one record.
void expect_plan_matches_walk(const Module1& m, const std::string& what, Tally& tally) {
  const std::optional<Plan> plan = plan_evaluation(m.buffer);
  if (!plan) return;
  ++tally.planned;
  const Walked walked = walk(m);
  PlanCells cells;
  std::copy(m.buffer.term_value.begin() + 1, m.buffer.term_value.end(), cells.begin() + 1);
  const double planned = run_plan(*plan, cells, m.precise != kFalse);
  if (std::isfinite(planned)) {
    ++tally.valued;
    EXPECT_FALSE(walked.shown_or_failed) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(planned), std::bit_cast<std::uint64_t>(walked.value))
        << what << ": planned " << planned << ", walked " << walked.value;
  } else {
    EXPECT_TRUE(walked.shown_or_failed) << what;
  }
}

// Sides as the keypad writes them: sums and products of numbers, functions, brackets and powers
// (of powers and of groups), at most 20 terms and 20 groups. The numbers include zeros, values
// outside the functions' domains and values that overflow, so that steps show messages too.
class SideWriter {
 public:
  explicit SideWriter(unsigned seed) : random_(seed) {}

  std::string side() {
    for (;;) {
      terms_ = 0;
      groups_ = 0;
      text_.clear();
      expression(0);
      if (terms_ <= kMaxTerms && groups_ <= kMaxGroups) return text_;
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void expression(int depth) {
    factor(depth);
    const int more = pick(0, depth > 2 ? 1 : 3);
    static const char* const kOperators[] = {"+", "-", "*", "/"};
    for (int n = 0; n < more; ++n) {
      text_ += std::string(" ") + kOperators[pick(0, 3)] + " ";
      factor(depth);
    }
  }

  void factor(int depth) {
    static const char* const kFunctions[] = {"sin(",  "cos(",  "tan(",  "log(",  "ln(",
                                             "exp(",  "(",     "sqrt(", "asin(", "acos(",
                                             "atan(", "sinh(", "cosh(", "tanh("};
    static const char* const kNumbers[] = {"0",     "1",    "2",     "3",  "0.5",   "-1",
                                           "-2.5",  "10",   "30",    "90", "180",   "1e10",
                                           "1e-10", "1e30", "-1e30", "7",  "0.001", "45"};
    if (depth < 4 && pick(0, 3) == 0) {
      ++groups_;
      text_ += std::string(kFunctions[pick(0, 13)]) + " ";
      expression(depth + 1);
      text_ += " )";
    } else {
      ++terms_;
      text_ += kNumbers[pick(0, 17)];
    }
    // A power, a power of a power: the base is the factor so far.
    while (depth < 4 && pick(0, 4) == 0) {
      text_ += " ^( ";
      expression(depth + 1);
      text_ += " )^ ";
      ++terms_;  // the placeholder
    }
  }

  std::mt19937 random_;
  int terms_ = 0;
  int groups_ = 0;
  std::string text_;
};

TEST(EvaluationPlan, KeypadSidesGiveTheWalksValueOrNone) {
  SideWriter writer(11);
  std::mt19937 random(5);
  Tally tally;
  constexpr int kSides = 20000;
  for (int n = 0; n < kSides; ++n) {
    const std::string side = writer.side();
    Module1 m;
    testing::load_side(m, side);
    // What calc_result held before must not reach the value.
    m.calc_result = std::uniform_real_distribution<float>(-100, 100)(random);
    expect_plan_matches_walk(m, side, tally);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(tally.planned, kSides);  // every side the keypad writes has a plan
  EXPECT_GT(tally.valued, kSides / 2);
}

// The same sides in the double-precision mode, where no step rounds to a float: 1e30 × 1e30 is a
// value there, and the angles are reduced exactly.
TEST(EvaluationPlan, KeypadSidesGiveTheWalksValueOrNoneInTheDoublePrecisionMode) {
  SideWriter writer(13);
  Tally tally;
  constexpr int kSides = 10000;
  for (int n = 0; n < kSides; ++n) {
    const std::string side = writer.side();
    Module1 m;
    m.precise = kTrue;
    testing::load_side(m, side);
    m.calc_result = 0.1 * n;
    expect_plan_matches_walk(m, side, tally);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(tally.planned, kSides);
  EXPECT_GT(tally.valued, kSides / 2);
}

// Any counts, codes, bounds and values: where there is a plan it is the walk's.
TEST(EvaluationPlan, ArbitraryRecordsGiveTheWalksValueOrNone) {
  std::mt19937 random(3);
  const float specials[] = {0,
                            1,
                            -1,
                            0.5f,
                            2,
                            1e38f,
                            -1e38f,
                            1e-38f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Tally tally;
  for (int round = 0; round < 20000; ++round) {
    Module1 m;
    m.buffer.term_count = static_cast<std::uint8_t>(pick(0, 20));
    m.buffer.group_count = static_cast<std::int16_t>(pick(0, 3) == 0 ? pick(-2, 22) : pick(0, 4));
    for (int i = 1; i < kCells; ++i) {
      m.buffer.term_value[i] =
          pick(0, 3) == 0 ? specials[pick(0, 9)] : static_cast<float>(pick(-9, 9));
      m.buffer.term_op[i] = static_cast<std::int16_t>(pick(0, 9) == 0 ? pick(-3, 12) : pick(0, 6));
      m.buffer.group_func[i] = static_cast<std::int16_t>(pick(0, 16));
      m.buffer.group_first[i] = static_cast<std::int16_t>(pick(-1, 21));
      m.buffer.group_last[i] = static_cast<std::int16_t>(pick(-1, 21));
    }
    m.calc_result = specials[pick(0, 9)];
    expect_plan_matches_walk(m, "round " + std::to_string(round), tally);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(tally.valued, 1000);  // the comparison saw plenty of values
}

// Bit for bit, or both without a value.
void expect_same_run(double full, double specialised, const std::string& what) {
  if (std::isnan(full)) {
    EXPECT_TRUE(std::isnan(specialised)) << what << ": specialised " << specialised;
  } else {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(full), std::bit_cast<std::uint64_t>(specialised))
        << what << ": full " << full << ", specialised " << specialised;
  }
}

// Keypad sides of the mode with some of their terms varying together, as the unknown's terms vary
// in a search: the specialised plan's value at each trial is the full plan's.
void expect_specialised_plans_give_the_full_plans_value(unsigned seed, bool precise,
                                                        std::span<const double> trials) {
  SideWriter writer(seed);
  std::mt19937 random(seed + 6);
  for (int n = 0; n < 3000; ++n) {
    const std::string side = writer.side();
    Module1 m;
    m.precise = precise ? kTrue : kFalse;
    testing::load_side(m, side);
    const std::optional<Plan> plan = plan_evaluation(m.buffer);
    ASSERT_TRUE(plan) << side;
    std::vector<std::uint8_t> varying;
    for (int i = 1; i <= m.buffer.term_count; ++i) {
      if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        varying.push_back(static_cast<std::uint8_t>(i));
      }
    }
    if (varying.empty()) varying.push_back(static_cast<std::uint8_t>(m.buffer.term_count));
    PlanCells fixed;
    std::copy(m.buffer.term_value.begin() + 1, m.buffer.term_value.end(), fixed.begin() + 1);
    const Plan specialised = specialise_plan(*plan, varying, fixed, precise);
    EXPECT_LE(specialised.steps.size(), plan->steps.size()) << side;
    for (const double x : trials) {
      PlanCells full;
      std::copy(m.buffer.term_value.begin() + 1, m.buffer.term_value.end(), full.begin() + 1);
      for (const std::uint8_t term : varying) full[term] = x;
      fixed[varying.front()] = x;
      expect_same_run(run_plan(*plan, full, precise), run_plan(specialised, fixed, precise),
                      side + " at " + std::to_string(x));
    }
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(EvaluationPlan, SpecialisedPlansGiveTheFullPlansValue) {
  const float trials[] = {0,     1,     -1,     0.5f,  2,       30,     90,     -180,
                          1e-7f, 1e10f, -1e20f, 1e30f, 3.3e38f, 0.001f, -0.25f, 1e-30f};
  const std::vector<double> float_trials(std::begin(trials), std::end(trials));
  expect_specialised_plans_give_the_full_plans_value(17, false, float_trials);
}

// The same in the double-precision mode, with trials between the floats and beyond them.
TEST(EvaluationPlan, SpecialisedPlansGiveTheFullPlansValueInTheDoublePrecisionMode) {
  const double trials[] = {0,    1,     -1,    0.1,  2,     30,      90,    -180,
                           1e-7, 1e100, -1e20, 1e30, 1e300, 1.0 / 3, -0.25, 1e-300};
  expect_specialised_plans_give_the_full_plans_value(19, true, trials);
}

// What does not change is worked out once: the steps on fixed terms alone, and a step the same as
// an earlier one.
TEST(EvaluationPlan, SpecialisedPlansKeepOnlyTheStepsOnTheVaryingTerms) {
  struct Case {
    const char* side;
    std::vector<std::uint8_t> varying;
    std::size_t steps;
  };
  for (const Case& c : {
           // sin(X), its square.
           Case{"sin( X ) * sin( X )", {1, 2}, 2},
           // 3 × X, its sine, that times 1 ÷ 3, plus -1 ÷ 3: the quotients are worked out once.
           Case{"1 / 3 * sin( 3 * X ) - 1 / 3", {4}, 4},
           // Nothing varies within: the value itself.
           Case{"( 2 + 3 ) * 4 + X", {4}, 1},
       }) {
    Module1 m;
    testing::load_side(m, c.side);
    const std::optional<Plan> plan = plan_evaluation(m.buffer);
    ASSERT_TRUE(plan) << c.side;
    PlanCells cells;
    std::copy(m.buffer.term_value.begin() + 1, m.buffer.term_value.end(), cells.begin() + 1);
    EXPECT_EQ(specialise_plan(*plan, c.varying, cells).steps.size(), c.steps) << c.side;
  }
}

// A step on fixed terms that has no value leaves the plan without a value at every trial.
TEST(EvaluationPlan, SpecialisedPlanOfAFailingFixedStepHasNoValue) {
  Module1 m;
  testing::load_side(m, "X + 1 / 0");
  const std::optional<Plan> plan = plan_evaluation(m.buffer);
  ASSERT_TRUE(plan);
  PlanCells cells;
  std::copy(m.buffer.term_value.begin() + 1, m.buffer.term_value.end(), cells.begin() + 1);
  const std::uint8_t varying[] = {1};
  const Plan specialised = specialise_plan(*plan, varying, cells);
  for (const float x : {0.0f, 1.0f, -5.0f}) {
    cells[1] = x;
    EXPECT_TRUE(std::isnan(run_plan(specialised, cells))) << x;
  }
}

}  // namespace
}  // namespace zarukusu::detail
