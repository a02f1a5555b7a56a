/*
 * Tests for evaluate_expression and its helpers reduce_terms and apply_group_function. Each test
 * loads a side into a Module1 with load_side, evaluates it while recording messages, and checks
 * four things: calc_result bit for bit, the message texts in the order they were shown,
 * calc_failed, and that cell zero is left untouched. The parameterised suites cover precedence,
 * division by zero, functions, the ends of the inverse functions and groups. The plain tests cover
 * failure on a non-finite step, reuse of one buffer, corrupt records and the helpers' index
 * ranges. The helpers work on m.work, so copy_to_work must run before they are called.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "side_builder.h"

namespace zarukusu {
namespace {

using testing::load_side;
using testing::RecordedMessages;

// The message constants are copied into std::string so that whole vectors compare by value with
// RecordedMessages::texts.
const std::string kDiv0(kTextDivideByZero);
const std::string kLog(kTextLogNotPositive);
const std::string kRoot(kTextRootNegative);
const std::string kInvalid(kTextInvalidValue);
const std::string kOverflow(kTextOverflow);

// expected is a float widened to double for the comparison, so a case passes only when calc_result
// holds exactly that float. messages lists the texts in the order they are shown.
struct EvalCase {
  const char* name;
  const char* side;
  float expected;
  std::vector<std::string> messages;
};

// gtest prints only the side text for a failing case, so the output names the expression.
void PrintTo(const EvalCase& c, std::ostream* os) {
  *os << c.side;
}

class Evaluate : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Evaluate, GivesTheValueBitForBitAndTheMessagesInOrder) {
  const EvalCase& c = GetParam();
  Module1 m;
  load_side(m, c.side);
  RecordedMessages messages;
  // bit_cast needs types of equal size, so calc_result is a 64-bit value here. Comparing bits also
  // tells -0 from 0, which == would let through.
  evaluate_expression(m, messages);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(m.calc_result),
            std::bit_cast<std::uint64_t>(double{c.expected}))
      << m.calc_result << " != " << c.expected;
  EXPECT_EQ(messages.texts, c.messages);
  // Every message is shown under the same title, whatever its text.
  for (const auto& title : messages.titles) EXPECT_EQ(title, "エラー");
  EXPECT_EQ(m.calc_failed, kFalse);
  // Terms are numbered from 1, so index 0 of the arrays holds no term and evaluation must leave it
  // as loaded.
  EXPECT_TRUE(testing::cells_zero_untouched(m));
}

// Precedence in one pass: add lists, pending operations, powers and their brackets.
INSTANTIATE_TEST_SUITE_P(
    Reduction, Evaluate,
    ::testing::Values(
        EvalCase{"one_term", "7.5", 7.5f, {}}, EvalCase{"product_before_sum", "2 + 3 * 4", 14, {}},
        EvalCase{"minus_carried_in_first_factor", "2 - 3 * 4", -10, {}},
        EvalCase{"divisions_left_to_right", "8 / 4 / 2", 1, {}},
        EvalCase{"subtractions_left_to_right", "2 - 3 - 4", -5, {}},
        EvalCase{"quotient_then_sum", "1 + 6 / 3 - 2", 1, {}},
        EvalCase{"multiplication_waits_for_power", "2 * 3 ^( 2 )^ + 1", 19, {}},
        EvalCase{"division_waits_for_bracket_power", "8 / 2 ^( 1 + 1 )^", 2, {}},
        EvalCase{"bracket_and_outer_add_lists", "1 + 2 ^( 1 + 2 * 3 )^", 129, {}},
        EvalCase{"minus_inside_exponent", "2 ^( 5 - 2 * 1 )^", 8, {}},
        EvalCase{"negated_power", "5 - 2 ^( 3 )^", -3, {}},
        EvalCase{"zero_base_opens_bracket", "0 ^( 1 + 2 )^", 0, {}},
        EvalCase{"one_term_exponent_nested", "2 ^( 3 ^( 2 )^ )^", 512, {}},
        EvalCase{"nested_power_then_sum_in_exponent", "2 ^( 1 + 3 ^( 2 )^ )^", 1024, {}},
        // A power inside an exponent that does not end it, a longer inner exponent, a power of
        // a power after an operator: each level keeps its own base and what waits.
        EvalCase{"inner_power_before_sum", "2 ^( 3 ^( 2 )^ + 1 )^", 1024, {}},
        EvalCase{"inner_product_with_power", "2 ^( 2 * 3 ^( 2 )^ )^", 262144, {}},
        EvalCase{"inner_exponent_of_several_terms", "2 ^( 2 ^( 1 + 1 )^ + 1 )^", 32, {}},
        EvalCase{"power_of_power_after_product", "2 * 3 ^( 2 )^ ^( 2 )^", 162, {}},
        EvalCase{"power_of_power_negated", "5 - 3 ^( 2 )^ ^( 2 )^", -76, {}},
        EvalCase{"power_of_bracket_power", "2 ^( 1 + 1 )^ ^( 3 )^", 64, {}},
        EvalCase{"rounded_at_every_store", "1 / 3 * 3", 1.0000000f, {}},
        EvalCase{"float_steps_not_double", "16777216 + 1 - 16777216", 0, {}}));

// A division by zero is reported and the pass goes on.
INSTANTIATE_TEST_SUITE_P(
    DivisionByZero, Evaluate,
    ::testing::Values(
        EvalCase{"zero_divisor_keeps_left_operand", "6 / 0 + 1", 1, {kDiv0}},
        EvalCase{"zero_power_under_division", "1 / 0 ^( 2 )^ + 3", 3, {kDiv0}},
        // The zero stays the left operand of the addition, set aside for the second quotient.
        EvalCase{"two_divisions_by_zero", "1 / 0 + 2 / 0", 1, {kDiv0, kDiv0}}));

// Angles are in degrees. A refused function leaves its argument's reduced value as the term: log(
// -2 ) + 1 keeps -2 and adds 1, giving -1, and sqrt( 1 - 5 ) * 2 gives -4 × 2 = -8.
INSTANTIATE_TEST_SUITE_P(
    Functions, Evaluate,
    ::testing::Values(
        EvalCase{"sin_degrees", "sin( 30 )", 0.50000006f, {}},
        EvalCase{"cos_degrees", "cos( 60 )", 0.49999991f, {}},
        EvalCase{"tan_degrees", "tan( 45 )", 1.0000001f, {}},
        EvalCase{"log_exact", "log( 1000 )", 3, {}}, EvalCase{"ln", "ln( 10 )", 2.3025851f, {}},
        EvalCase{"exp", "exp( 1 )", 2.7182817f, {}}, EvalCase{"bracket", "( 2 + 3 ) * 4", 20, {}},
        EvalCase{"sqrt_zero", "sqrt( 0 )", 0, {}}, EvalCase{"sqrt", "sqrt( 2 )", 1.4142135f, {}},
        EvalCase{"asin", "asin( 0.5 )", 29.999996f, {}},
        EvalCase{"acos", "acos( 0.5 )", 59.999992f, {}},
        EvalCase{"atan", "atan( 1 )", 44.999996f, {}},
        EvalCase{"sinh", "sinh( 1 )", 1.1752012f, {}},
        EvalCase{"cosh", "cosh( 1 )", 1.54308069f, {}},
        EvalCase{"tan_90_is_large_not_error", "tan( 90 )", -5773502, {}},
        EvalCase{"tanh", "tanh( 1 )", 0.76159418f, {}},
        EvalCase{"tanh_beyond_exponential_range", "tanh( 1000 )", 1, {}},
        EvalCase{"tanh_far_negative", "tanh( -1000 )", -1, {}},
        EvalCase{"log_zero_left_out", "log( 0 ) + 1", 1, {kLog}},
        EvalCase{"log_negative_left_out", "log( -2 ) + 1", -1, {kLog}},
        EvalCase{"ln_zero_left_out", "ln( 0 )", 0, {kLog}},
        EvalCase{"sqrt_negative_left_out", "sqrt( -1 )", -1, {kRoot}},
        EvalCase{"sqrt_negative_group_still_collapses", "sqrt( 1 - 5 ) * 2", -8, {kRoot}},
        EvalCase{"asin_just_beyond_minus_one", "asin( -1.0000001 )", -1.0000001f, {kInvalid}},
        EvalCase{"acos_just_beyond_one", "acos( 1.0000001 )", 1.0000001f, {kInvalid}},
        // The inverse cosine's refusal leaves its terms uncollapsed behind the reduced value:
        // 2 + 2 × 3 is what remains.
        EvalCase{"acos_refusal_keeps_terms", "acos( 1 + 1 ) * 3", 8, {kInvalid}}));

// The inverse sine and cosine at their ends are the right angles themselves (90, not the
// 89.99999 that pi taken as 3.141593 makes of the quarter turn); just inside the ends the
// quotient form with that pi still holds, bit for bit.
INSTANTIATE_TEST_SUITE_P(
    InverseEnds, Evaluate,
    ::testing::Values(EvalCase{"asin_of_one", "asin( 1 )", 90, {}},
                      EvalCase{"asin_of_minus_one", "asin( -1 )", -90, {}},
                      EvalCase{"acos_of_one", "acos( 1 )", 0, {}},
                      EvalCase{"acos_of_minus_one", "acos( -1 )", 180, {}},
                      EvalCase{"asin_inside_one", "asin( 0.99999994 )", 89.9802094f, {}},
                      EvalCase{"asin_inside_minus_one", "asin( -0.99999994 )", -89.9802094f, {}},
                      EvalCase{"acos_inside_one", "acos( 0.99999994 )", 0.0197823383f, {}},
                      EvalCase{"acos_inside_minus_one", "acos( -0.99999994 )", 179.980194f, {}},
                      EvalCase{"asin_of_one_in_a_sum", "asin( 0.5 + 0.5 ) - 1", 89, {}}));

// Groups applied in closing order, collapsed and renumbered.
INSTANTIATE_TEST_SUITE_P(
    Groups, Evaluate,
    ::testing::Values(
        EvalCase{"following_group_renumbered", "sin( 30 + 60 ) * ( 1 + 1 )", 2, {}},
        EvalCase{"inner_group_first", "sin( ( 10 + 20 ) * 1 )", 0.50000006f, {}},
        EvalCase{"two_brackets", "( 2 + 3 ) * ( 4 + 5 )", 45, {}},
        EvalCase{"nested_six_deep", "( 1 + ( 2 * ( 3 + ( 4 / ( 2 + ( 1 + 1 ) ) ) ) ) )", 9, {}},
        EvalCase{"group_at_end", "2 * ( 3 + 4 )", 14, {}},
        EvalCase{"group_as_power_base", "( 1 + 1 ) ^( 3 )^ - 1", 7, {}},
        EvalCase{"group_in_exponent", "2 ^( ( 1 + 2 ) )^", 8, {}},
        EvalCase{"function_of_power", "sqrt( 3 ^( 2 )^ + 16 )", 5, {}},
        EvalCase{"domain_error_inside_goes_on", "( log( 0 ) + 1 ) * 2", 2, {kLog}}));

// The first result that is not a finite number ends the evaluation with one message.
TEST(EvaluateFailure, ANonFiniteStepEndsTheEvaluationWithOneMessage) {
  // Each side reaches a non-finite step. Once that happens, no later step adds a message: "2 ^(
  // 200 )^ + 1 / 0" shows only the overflow, never the division by zero.
  struct Case {
    const char* side;
    std::string message;
  };
  for (const Case& c :
       {Case{"3 * 100000000000000000000000000000000000000 * 10", kOverflow},
        Case{"2 ^( 200 )^ + 1 / 0", kOverflow}, Case{"exp( 100 ) - exp( 100 )", kOverflow},
        Case{"sinh( 1000 )", kOverflow}, Case{"-8 ^( 0.5 )^", kInvalid},
        Case{"0 ^( -1 )^ + 1", kInvalid}, Case{"0 - 0 ^( 0 - 1 )^", kInvalid}}) {
    SCOPED_TRACE(c.side);
    Module1 m;
    load_side(m, c.side);
    RecordedMessages messages;
    evaluate_expression(m, messages);
    // A failure leaves NaN rather than the last finite value, and calc_failed set.
    EXPECT_TRUE(std::isnan(m.calc_result));
    EXPECT_EQ(m.calc_failed, kTrue);
    EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
    // float_to_text gives NaN no text, so a failed result shows as blank.
    EXPECT_EQ(float_to_text(m.calc_result), "");
  }
}

// The flag is set by hand on a fresh record, so the test proves that evaluate_expression clears it
// itself.
TEST(EvaluateFailure, ASuccessfulEvaluationClearsTheFailure) {
  Module1 m;
  RecordedMessages messages;
  load_side(m, "exp( 100 )");
  evaluate_expression(m, messages);
  ASSERT_EQ(m.calc_failed, kTrue);
  m = Module1{};
  load_side(m, "1 + 1");
  m.calc_failed = kTrue;
  evaluate_expression(m, messages);
  EXPECT_EQ(m.calc_failed, kFalse);
  EXPECT_EQ(m.calc_result, 2);
}

TEST(EvaluateExpression, EmptySideIsZeroWithoutMessages) {
  Module1 m;
  // A stale term value in the work copy must not reach the result when the loaded side has no
  // terms.
  m.work.term_value[1] = 42;  // left over from an earlier evaluation
  RecordedMessages messages;
  evaluate_expression(m, messages);
  EXPECT_EQ(m.calc_result, 0);
  EXPECT_TRUE(messages.texts.empty());
}

TEST(EvaluateExpression, SameBufferTwiceGivesSameResultAndMessagesTwice) {
  Module1 m;
  load_side(m, "sin( 30 ) + 1 / 0 + log( -1 )");
  // A whole copy is taken before evaluating, to show afterwards that only the work copy was
  // changed.
  const Module1 buffer = m;
  RecordedMessages messages;
  evaluate_expression(m, messages);
  const float first = m.calc_result;
  evaluate_expression(m, messages);
  EXPECT_EQ(m.calc_result, first);
  // Groups come first, then the final pass.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kLog, kDiv0, kLog, kDiv0}));
  EXPECT_EQ(m.buffer.term_value, buffer.buffer.term_value);  // the buffer itself is never changed
  EXPECT_EQ(m.buffer.group_last, buffer.buffer.group_last);
}

// Sides alike in their counts but not in an operator, a group's function or a group's bounds,
// evaluated in turns: each keeps its own value however often the others came before it.
TEST(EvaluateExpression, SidesOfOtherShapesInTurnKeepTheirValues) {
  // Three rounds over eleven shapes share one message recorder. Only "2 / 0 + 1" reports, so
  // exactly three division messages are expected.
  struct Case {
    const char* side;
    float value;
  };
  const Case cases[] = {{"2 + 3", 5},
                        {"2 * 3", 6},
                        {"sin( 30 )", 0.50000006f},
                        {"cos( 60 )", 0.49999991f},
                        {"( 1 + 2 ) * 3", 9},
                        {"( 1 + 2 * 3 )", 7},
                        {"2 * ( 3 + 4 )", 14},
                        {"( 2 * 3 + 4 )", 10},
                        {"2 ^( 3 )^", 8},
                        {"2 / 4 + 1", 1.5f},
                        {"2 / 0 + 1", 1}};
  RecordedMessages messages;
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.side);
      Module1 m;
      load_side(m, c.side);
      evaluate_expression(m, messages);
      EXPECT_EQ(m.calc_result, c.value);
    }
  }
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kDiv0, kDiv0, kDiv0}));
}

// A record holding indices out of range is refused before anything reads past an array.
TEST(EvaluateExpression, CorruptRecordsAreRefused) {
  // Each corruption damages "( 1 + 2 ) * 3", which has three terms and one group over terms 1 and
  // 2. The damage is: counts beyond the arrays, a negative group count, a group starting at cell
  // zero, a group ending past the third term, or a group whose first term (3) comes after its last
  // (2).
  struct Corruption {
    const char* name;
    void (*apply)(Module1&);
  };
  const Corruption corruptions[] = {
      {"term_count_past_array", [](Module1& m) { m.buffer.term_count = 25; }},
      {"group_count_past_array", [](Module1& m) { m.buffer.group_count = 21; }},
      {"negative_group_count", [](Module1& m) { m.buffer.group_count = -3; }},
      {"group_from_cell_zero", [](Module1& m) { m.buffer.group_first[1] = 0; }},
      {"group_past_side", [](Module1& m) { m.buffer.group_last[1] = 9; }},
      {"group_reversed", [](Module1& m) { m.buffer.group_first[1] = 3; }},
  };
  for (const auto& c : corruptions) {
    SCOPED_TRACE(c.name);
    Module1 m;
    load_side(m, "( 1 + 2 ) * 3");
    c.apply(m);
    RecordedMessages messages;
    evaluate_expression(m, messages);
    // The record is refused with one message only, the broken-expression text, and the result is
    // NaN.
    EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(kTextBrokenExpression)});
    EXPECT_TRUE(std::isnan(m.calc_result));
    EXPECT_TRUE(testing::cells_zero_untouched(m));
  }
}

// reduce_terms reads m.work, so the side is copied there first.
TEST(ReduceTerms, OneTermRangeLeavesThePreloadAsItIs) {
  Module1 m;
  load_side(m, "5 + 6");
  copy_to_work(m);
  m.calc_result = 123;
  RecordedMessages messages;
  // A range of one term, 2..2, has nothing to combine, so calc_result keeps the 123 set above. The
  // range 1..2 gives 5 + 6 = 11.
  reduce_terms(m, messages, 2, 2);
  EXPECT_EQ(m.calc_result, 123);
  reduce_terms(m, messages, 1, 2);
  EXPECT_EQ(m.calc_result, 11);
  EXPECT_TRUE(messages.texts.empty());
}

TEST(ReduceTerms, RangeOutsideTheArraysIsRefused) {
  Module1 m;
  load_side(m, "5 + 6");
  copy_to_work(m);
  RecordedMessages messages;
  // A range starting at cell zero and one ending at 21, past the arrays, each give one message,
  // two in all, and neither writes to cell zero.
  reduce_terms(m, messages, 0, 2);
  reduce_terms(m, messages, 19, 21);
  EXPECT_EQ(messages.texts.size(), 2u);
  EXPECT_TRUE(testing::cells_zero_untouched(m));
}

// The side has five terms, with group 1 over terms 1..2 and group 2 over terms 3..4. Collapsing
// group 1 leaves 5 at index 1, and the count drops to 4. Group 2 then shifts down to 2..3, and
// collapsing it leaves 9 at index 2 with three terms.
TEST(ApplyGroupFunction, CollapsesAndRenumbersLaterGroups) {
  Module1 m;
  load_side(m, "( 2 + 3 ) * ( 4 + 5 ) - 1");
  copy_to_work(m);
  RecordedMessages messages;
  apply_group_function(m, messages, 1);
  EXPECT_EQ(m.work.term_count, 4);
  EXPECT_EQ(m.work.term_value[1], 5);
  EXPECT_EQ(m.work.term_op[1],
            kOpMultiply);  // the collapsed term takes the operator after the group
  EXPECT_EQ(m.work.group_first[2], 2);
  EXPECT_EQ(m.work.group_last[2], 3);
  apply_group_function(m, messages, 2);
  EXPECT_EQ(m.work.term_count, 3);
  EXPECT_EQ(m.work.term_value[2], 9);
  EXPECT_EQ(m.work.term_op[2], kOpSubtract);
}

// Groups are numbered in closing order, so group 1 is the inner ( 10 + 5 ) over terms 2..3, and
// group 2 is the sine over 1..3. Collapsing the inner group keeps the outer group's start at 1 and
// moves its end from 3 to 2.
TEST(ApplyGroupFunction, EnclosingGroupOnlyMovesItsEnd) {
  Module1 m;
  load_side(m, "sin( 2 * ( 10 + 5 ) )");
  copy_to_work(m);
  RecordedMessages messages;
  apply_group_function(m, messages, 1);
  EXPECT_EQ(m.work.group_first[2], 1);
  EXPECT_EQ(m.work.group_last[2], 2);
  // A group that ends the side leaves the count at its first term.
  EXPECT_EQ(m.work.term_count, 2);
}

}  // namespace
}  // namespace zarukusu
