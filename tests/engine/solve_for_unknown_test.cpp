/*
 * Tests solve_for_unknown, which works from the other side's value held in solve_value back
 * through the terms and groups of one side until X alone is left. Each case loads a side into the
 * assembly buffer with load_side, sets solve_value and calls solve_for_unknown. It then checks the
 * registers solve_value, solve_refused and calc_failed, the messages shown, and that the buffer
 * and every array's cell 0 are left untouched. Solved answers are also put back into the side by
 * substitute. Separate tests cover the shape check inversion_can_solve and peel_outer_terms called
 * on its own.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "side_builder.h"

namespace zarukusu {
namespace {

using testing::load_side;
using testing::RecordedMessages;

// Copies of the engine's message texts as std::string, so they compare directly with what
// RecordedMessages stored.
const std::string kDiv0(kTextDivideByZero);
const std::string kLog(kTextLogNotPositive);
const std::string kInvalid(kTextInvalidValue);
const std::string kBadExponent(kTextBadExponentValue);
const std::string kShape(kTextShapeNotSolvable);
const std::string kNoSolution(kTextNoSolution);

// One side that must be solved without any message; the name serves only as the test's parameter
// label.
struct SolveCase {
  const char* name;
  const char* side;            // the side with the unknown X
  float other_side;            // solve_value on entry
  // Left empty where the inverse functions give a value that is only close to the exact one, so
  // only the substitution check applies.
  std::optional<float> exact;  // the answer bit for bit, where it is known exactly
  std::vector<std::string> messages;
};

// gtest uses this to print a failing parameter as "side = value" instead of as raw bytes.
void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.side << " = " << c.other_side;
}

// The value of the side with X replaced by the answer.
float substitute(const char* side, float x) {
  Module1 m;
  load_side(m, side);
  // Overwrites only the term load_side recorded as the unknown, so every other term is evaluated
  // as typed. evaluate_expression leaves the side's value in calc_result.
  m.buffer.term_value[m.unknown_term] = x;
  RecordedMessages ignored;
  evaluate_expression(m, ignored);
  return m.calc_result;
}

class Solve : public ::testing::TestWithParam<SolveCase> {};

// An answer is checked twice: against the exact value where known, and by putting it back into
// the side, which must then give the other side.
TEST_P(Solve, AnswersAValueThatSatisfiesTheEquation) {
  const SolveCase& c = GetParam();
  Module1 m;
  load_side(m, c.side);
  m.solve_value = c.other_side;
  // Snapshot of the whole record before the solve; only its buffer's term values are compared
  // afterwards.
  const Module1 buffer = m;
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  // gtest builds the streamed text only when the expectation fails, so front() is read only when
  // at least one message exists.
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
  EXPECT_EQ(m.solve_refused, kFalse);
  EXPECT_EQ(m.calc_failed, kFalse);
  if (c.exact) {
    // bit_cast to a 64-bit integer compiles only because solve_value is 8 bytes wide. The expected
    // float is widened to double first, and the comparison is bit for bit, so 0 and -0 count as
    // different.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(m.solve_value),
              std::bit_cast<std::uint64_t>(double{*c.exact}))
        << m.solve_value << " != " << *c.exact;
  }
  const float back = substitute(c.side, m.solve_value);
  // The tolerance is relative above 1: for other_side 35 it is 7e-4, and for 0.5 it stays 2e-5.
  EXPECT_NEAR(back, c.other_side, 2e-5 * std::max(1.0f, std::fabs(c.other_side)))
      << "X = " << m.solve_value;
  EXPECT_EQ(m.buffer.term_value, buffer.buffer.term_value);  // the buffer is not changed
  // Terms are numbered from 1, so cell 0 of each array must never be written by the solve.
  EXPECT_TRUE(testing::cells_zero_untouched(m));
}

// Worked examples: 10 - 6 / X = 7 gives 10 - 7 = 3 and 6 / 3 = 2. X / 2 ^( 2 )^ * 8 = 10 gives 10
// / 8 = 1.25, then times 4 is 5. both_factor_chains gives 5/3, which has no exact float.
INSTANTIATE_TEST_SUITE_P(
    SumsAndProducts, Solve,
    ::testing::Values(SolveCase{"alone", "X", 4, 4, {}},
                      SolveCase{"right_sum_then_factor_chain", "X * 3 * 2 + 5", 35, 5, {}},
                      SolveCase{"left_factor_chain", "2 * 3 * X", 12, 2, {}},
                      SolveCase{"unit_as_divisor_after_left_sum", "10 - 6 / X", 7, 2, {}},
                      SolveCase{"left_sum_subtraction", "10 - 3 - X", 1, 6, {}},
                      SolveCase{"left_product_after_sum", "10 - 2 * X", 4, 3, {}},
                      SolveCase{"divisor_with_right_factor", "12 / X * 2", 3, 8, {}},
                      SolveCase{"both_factor_chains", "3 * X / 2 * 4", 10, std::nullopt, {}},
                      SolveCase{"right_product_with_division", "X * 2 / 4", 10, 20, {}},
                      // The operator after a collapsed group is stale: the scan stops before it.
                      SolveCase{"bracket_after_unknown", "X * ( 1 + 2 )", 12, 4, {}},
                      SolveCase{"bracket_before_unknown", "( 1 + 2 ) * X", 12, 4, {}},
                      // A subtraction right of the unit with further summands, and a division
                      // followed by further factors.
                      SolveCase{"minus_several_summands", "X - 3 - 4", 10, 17, {}},
                      SolveCase{"minus_then_plus", "X - 3 + 4", 10, 9, {}},
                      SolveCase{"plus_then_minus", "X + 3 - 4", 10, 11, {}},
                      SolveCase{"minus_product", "X - 3 * 2", 10, 16, {}},
                      SolveCase{"minus_power", "X - 2 ^( 3 )^", 10, 18, {}},
                      SolveCase{"divide_then_multiply", "X / 2 * 4", 10, 5, {}},
                      SolveCase{"divide_twice", "X / 2 / 4", 10, 80, {}},
                      SolveCase{"divide_by_power_then_more", "X / 2 ^( 2 )^ * 8", 10, 5, {}},
                      // A + inside the exponent of a power beside the unit is no sum of the side.
                      SolveCase{"power_with_sum_after_unit", "X * 2 ^( 1 + 1 )^", 8, 2, {}},
                      SolveCase{"power_with_sum_before_unit", "2 ^( 1 + 1 )^ * X", 8, 2, {}},
                      SolveCase{"sums_on_both_sides", "1 + 2 * X + 3", 10, 3, {}}));

// Angles are in degrees: sin X = 1 answers 90. nested_groups undoes the outer sum and factor
// first, leaving sin = 0.5, then 3 * ( X + 20 ) = 30, so X is near -10.
INSTANTIATE_TEST_SUITE_P(
    GroupsAndInverses, Solve,
    ::testing::Values(
        SolveCase{"sine_after_factor", "sin( X ) * 2", 1, 29.999996f, {}},
        SolveCase{"cosine", "cos( X )", 0.5f, std::nullopt, {}},
        SolveCase{"tangent", "tan( X )", 1, std::nullopt, {}},
        SolveCase{"common_log_of_negative_value", "log( X )", -1, std::nullopt, {}},
        SolveCase{"natural_log", "ln( X )", 1, std::nullopt, {}},
        SolveCase{"natural_log_negative", "ln( X ) + 3", 1, std::nullopt, {}},
        SolveCase{"exponential", "exp( X )", 5, std::nullopt, {}},
        SolveCase{"bracket", "2 * ( X + 1 ) - 3", 7, 4, {}},
        SolveCase{"square_root", "sqrt( X )", 3, 9, {}},
        // At the ends of the sine and cosine: the right angles, the same values asin( 1 ) and
        // acos( -1 ) give.
        SolveCase{"sine_of_one", "sin( X )", 1, 90, {}},
        SolveCase{"sine_of_minus_one", "sin( X )", -1, -90, {}},
        SolveCase{"sine_of_one_after_sum", "sin( X ) * 2 + 1", 3, 90, {}},
        SolveCase{"cosine_of_one", "cos( X )", 1, 0, {}},
        SolveCase{"cosine_of_minus_one", "cos( X )", -1, 180, {}},
        SolveCase{"inverse_sine", "asin( X )", 30, std::nullopt, {}},
        SolveCase{"inverse_cosine", "acos( X )", 60, std::nullopt, {}},
        SolveCase{"inverse_tangent", "atan( X )", 45, std::nullopt, {}},
        SolveCase{"hyperbolic_sine", "sinh( X )", 2, std::nullopt, {}},
        SolveCase{"hyperbolic_cosine", "cosh( X )", 2, std::nullopt, {}},
        SolveCase{"hyperbolic_tangent", "tanh( X )", 0.5f, std::nullopt, {}},
        SolveCase{"nested_groups", "2 * sin( 3 * ( X + 20 ) ) + 1", 2, std::nullopt, {}},
        SolveCase{"group_then_power_inside", "( 1 + X ^( 2 )^ ) * 2", 20, 3, {}},
        // Groups without the unknown, nested or left of the group that holds it, are applied
        // inner group first.
        SolveCase{"nested_groups_without_unknown", "X * sin( cos( 60 ) )", 1, std::nullopt, {}},
        SolveCase{"group_inside_group_without_unknown", "X * ( sqrt( 4 ) + 1 )", 6, 2, {}},
        SolveCase{"group_left_of_enclosing_group", "( 1 + 1 ) * ( X + sqrt( 9 ) )", 10, 2, {}}));

// exponent_times_power: 512 = 2^9, and 9 divided by 3^2 gives 1. negated_exponent_power: 5 - 1
// leaves 2^X = 4, so X = 2.
INSTANTIATE_TEST_SUITE_P(
    Powers, Solve,
    ::testing::Values(SolveCase{"exponent_after_sum", "5 + 2 ^( X )^", 13, 3, {}},
                      SolveCase{"square", "X ^( 2 )^", 9, 3, {}},
                      SolveCase{"base_with_sum_exponent", "X ^( 1 + 1 )^ + 1", 10, 3, {}},
                      SolveCase{"base_times_factor", "X ^( 2 )^ * 3", 27, 3, {}},
                      SolveCase{"odd_root_of_negative", "X ^( 3 )^", -8, -2, {}},
                      SolveCase{"exponent_times_power", "2 ^( X * 3 ^( 2 )^ )^", 512, 1, {}},
                      SolveCase{"exponent_in_sum_in_exponent", "3 * 2 ^( X + 1 )^", 24, 2, {}},
                      SolveCase{"exponent_with_group_base", "( 1 + 1 ) ^( X )^", 8, 3, {}},
                      SolveCase{"negated_exponent_power", "5 - 2 ^( X )^", 1, 2, {}}));

// A case that must end with exactly one error message: a value no inverse can take, or a shape the
// inversion declines.
struct RefusedCase {
  const char* name;
  const char* side;
  float other_side;
  std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.side << " = " << c.other_side;
}

class SolveRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SolveRefused, ShowsOneMessageAndEnds) {
  const RefusedCase& c = GetParam();
  Module1 m;
  load_side(m, c.side);
  m.solve_value = c.other_side;
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
  // The title is compared as its literal text.
  EXPECT_EQ(messages.titles, std::vector<std::string>{"エラー"});
  EXPECT_TRUE(testing::cells_zero_untouched(m));
}

// Worked examples: 0 * X = 5 would need 5 / 0, and 3 / X = 0 would need 3 / 0, so both show the
// division message. 2 ^( X )^ = 0 asks for the logarithm of 0. X ^( 0 )^ asks for a root of index
// 0.
INSTANTIATE_TEST_SUITE_P(
    Values, SolveRefused,
    ::testing::Values(RefusedCase{"power_of_zero", "2 ^( X )^", 0, kBadExponent},
                      RefusedCase{"sine_above_one", "sin( X )", 2, kInvalid},
                      RefusedCase{"sine_below_minus_one", "sin( X )", -2, kInvalid},
                      RefusedCase{"sine_just_above_one", "sin( X )", 1.0000001f, kInvalid},
                      RefusedCase{"cosine_just_below_minus_one", "cos( X )", -1.0000001f, kInvalid},
                      // No real number has a negative square root.
                      RefusedCase{"square_root_of_negative", "sqrt( X )", -2, kNoSolution},
                      RefusedCase{"square_root_negative_after_sum", "sqrt( X ) + 3", 1,
                                  kNoSolution},
                      RefusedCase{"square_root_in_group", "2 * sqrt( X - 1 )", -0.5f, kNoSolution},
                      RefusedCase{"exponential_of_negative", "exp( X )", -1, kLog},
                      RefusedCase{"hyperbolic_cosine_below_one", "cosh( X )", 0.5f, kInvalid},
                      RefusedCase{"hyperbolic_tangent_of_one", "tanh( X )", 1, kInvalid},
                      RefusedCase{"base_of_one", "1 ^( X )^", 1, kInvalid},
                      RefusedCase{"negative_base", "-2 ^( X )^", 4, kInvalid},
                      RefusedCase{"even_root_of_negative", "X ^( 2 )^", -4, kInvalid},
                      RefusedCase{"zero_exponent", "X ^( 0 )^", 1, kInvalid},
                      RefusedCase{"zero_factor", "0 * X", 5, kDiv0},
                      RefusedCase{"zero_factor_after", "X * ( 2 - 2 )", 5, kDiv0},
                      RefusedCase{"divisor_of_zero", "3 / X", 0, kDiv0},
                      RefusedCase{"power_start_without_end", "X ^( 2", 4, kInvalid}));

// Shapes the inversion cannot undo are declined before anything is computed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SolveRefused,
    ::testing::Values(RefusedCase{"function_in_exponent", "2 ^( sin( X ) )^", 1.5f, kShape},
                      RefusedCase{"group_as_base", "( X + 1 ) ^( 2 )^", 9, kShape},
                      RefusedCase{"function_as_base", "3 * sin( X ) ^( 2 )^", 1, kShape},
                      RefusedCase{"power_in_exponent", "2 ^( X ^( 2 )^ )^", 16, kShape},
                      RefusedCase{"nested_exponents", "2 ^( 3 ^( X )^ )^", 16, kShape},
                      RefusedCase{"power_of_power_of_base", "X ^( 2 )^ ^( 3 )^", 64, kShape},
                      RefusedCase{"power_of_power_of_exponent", "2 ^( 2 )^ ^( X )^", 16, kShape}));

// The side holds no X, so unknown_term is set by hand to the term index the power's placeholder
// takes.
TEST(SolveForUnknown, UnknownInAPlaceholderIsDeclined) {
  Module1 m;
  load_side(m, "2 ^( 3 )^");
  m.unknown_term = 3;  // a power overwrites its placeholder: the unknown is not in the side
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kShape});
  EXPECT_EQ(m.solve_refused, kTrue);
}

// One record is reused for both solves: the second load_side replaces the buffer and unknown_term,
// and the later successful solve resets solve_refused.
TEST(SolveForUnknown, DeclinedShapeLeavesTheOtherSideAndSaysSo) {
  Module1 m;
  load_side(m, "( X + 1 ) ^( 2 )^");
  m.solve_value = 9;
  // A group used as the base of a power is a shape the check rejects.
  EXPECT_FALSE(inversion_can_solve(m));
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  EXPECT_EQ(m.solve_refused, kTrue);
  EXPECT_EQ(m.solve_value, 9);

  load_side(m, "X * 3");
  EXPECT_TRUE(inversion_can_solve(m));
  solve_for_unknown(m, messages);
  EXPECT_EQ(m.solve_refused, kFalse);
  // The 9 left by the declined solve is the other side here: X * 3 = 9.
  EXPECT_EQ(m.solve_value, 3);
}

// A refused inverse leaves solve_refused false, which tells it apart from a declined shape;
// solve_value keeps the point the undoing reached.
TEST(SolveForUnknown, RefusedInverseKeepsTheValueReached) {
  Module1 m;
  load_side(m, "sin( X ) * 2 + 1");
  m.solve_value = 7;
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kInvalid});
  EXPECT_EQ(m.solve_value, 3);  // (7 - 1) ÷ 2, where the sine could not be undone
  EXPECT_EQ(m.solve_refused, kFalse);
}

// 1e30 times 1e20 is 1e50, far beyond the largest float, so the solve ends with NaN and
// calc_failed set.
TEST(SolveForUnknown, OverflowEndsTheSolveWithoutANumber) {
  Module1 m;
  load_side(m, "X / 100000000000000000000");
  m.solve_value = 1e30f;
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(kTextOverflow)});
  EXPECT_TRUE(std::isnan(m.solve_value));
  EXPECT_EQ(m.calc_failed, kTrue);
}

// The logarithm's message is shown once, and the inversion still carries on to an answer.
TEST(SolveForUnknown, GroupMessagesOnTheWayDoNotStopIt) {
  Module1 m;
  load_side(m, "X + log( 0 )");
  m.solve_value = 5;
  RecordedMessages messages;
  solve_for_unknown(m, messages);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kLog});
  EXPECT_EQ(m.solve_value, 5);  // log left out: X + 0 = 5
}

// X + 1 has terms 1 and 2: 0 lies before the first term, 3 past the last one, and 200 far beyond
// the arrays.
TEST(SolveForUnknown, UnknownOutsideTheSideIsRefused) {
  for (const int unknown : {0, 3, 200}) {
    Module1 m;
    load_side(m, "X + 1");
    m.unknown_term = static_cast<std::uint8_t>(unknown);
    RecordedMessages messages;
    solve_for_unknown(m, messages);
    EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(kTextBrokenExpression)});
  }
}

// Terms here are 4, 2, X, 3 and 1 in that order, so X is term 3.
TEST(PeelOuterTerms, UndoesTheRegionAroundTheUnit) {
  Module1 m;
  load_side(m, "4 + 2 * X * 3 - 1");
  // peel_outer_terms is called without solve_for_unknown, so the working copy it reads is filled
  // from the buffer first.
  copy_to_work(m);
  m.solve_value = 27;
  RecordedMessages messages;
  peel_outer_terms(m, messages, 3, 3, 1);
  // The sum around the unit is undone before its factors, the right factor before the left one.
  EXPECT_EQ(m.solve_value, 4);  // 27 - 4, + 1, ÷ 3, ÷ 2
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace zarukusu
