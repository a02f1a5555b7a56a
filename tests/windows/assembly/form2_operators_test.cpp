// The operator keys: the display cells and fraction records they lay out, the side they write
// into the buffer and its value, and the places of the labels of the expression line.

#include <QGroupBox>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "platform/control_table.h"
#include "windows/assembly/assembly_test.h"

namespace zarukusu::testing {
namespace {

using platform::left_twips;
using platform::top_twips;
using platform::width_twips;

// A fraction record: numerator first and last (cell + 1), denominator first and last (cell).
using FractionRecord = std::array<int, 4>;

// One row of the layout test: the keys to press, the display cells they should give, the cells
// drawn small, the fraction records written and the two record counters the form should hold
// afterwards.
struct LayoutCase {
  const char* name;
  Keys keys;
  std::vector<QString> cells;  // as a commit would show them
  // Positions in cells, counting from 0, that are drawn small; in ExponentHasSmallCells only the
  // "3" at position 1 is small.
  std::vector<int> small;
  // Compared with records 1 to n of Module1; record n + 1 must be all zeros, so an extra stray
  // record also fails.
  std::vector<FractionRecord> records;  // records 1 … n; the ones after hold zeros
  int next_num_rec;
  int next_den_rec;
};

// Cases are named by their names in test output.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2LayoutTest : public AssemblyTest, public ::testing::WithParamInterface<LayoutCase> {};

// Presses the case's keys on a fresh form, then compares the shown cells, the small cells, the
// fraction records and the two next-record counters with the case.
TEST_P(Form2LayoutTest, CellsSmallCellsAndFractionRecords) {
  const LayoutCase& c = GetParam();
  press(c.keys);
  ASSERT_TRUE(messages.empty());

  EXPECT_EQ(shown_cells(), QStringList(c.cells.begin(), c.cells.end()));
  EXPECT_EQ(small_cells(), c.small);
  const Module1& r = record();
  // Records are numbered from 1, and the loop runs one past the expected ones to check that the
  // next record was left empty.
  for (std::size_t k = 1; k <= c.records.size() + 1; ++k) {
    SCOPED_TRACE("record " + std::to_string(k));
    const FractionRecord expected = k <= c.records.size() ? c.records[k - 1] : FractionRecord{};
    const FractionRecord actual = {r.frac_num_first[k], r.frac_num_last[k], r.frac_den_first[k],
                                   r.frac_den_last[k]};
    EXPECT_EQ(actual, expected);
  }
  // The counters are checked as well as the records, so a record that was written but not counted
  // also fails.
  EXPECT_EQ(form2().state().next_num_rec, c.next_num_rec);
  EXPECT_EQ(form2().state().next_den_rec, c.next_den_rec);
}

// The third argument is the value the term takes, as the side cases show: a gives 3, b gives 30
// and c gives 1.
const Key var_a = variable("a", 0, 3);
const Key var_b = variable("b", 1, 30);
const Key var_c = variable("c", 2, 1);
const Key var_d = variable("d", 3, 2);

// Trace of NumeratorStartsWhereTheGroupOpened: the cells are "2・sin(3＋", "4)/" and "5". The
// numerator covers cells 0 to 1, stored plus one as 1 and 2. The denominator starts at cell 2, and
// its last cell is still 0. Only the numerator counter has moved on to 2.
const LayoutCase kLayoutCases[] = {
    {"ProductChainSharesOneCell",
     keys({number("2"), {kTimes}, number("3"), {kTimes}, number("4")}),
     {"2・3・4"},
     {},
     {},
     1,
     1},
    {"SumEndsItsCell", keys({number("1"), {kPlus}, number("2")}), {"1＋", "2"}, {}, {}, 1, 1},
    {"SecondDivisionContinuesTheDenominator",
     keys({number("6"), {kDivide}, number("2"), {kDivide}, number("3")}),
     {"6/", "2・3"},
     {},
     {{1, 1, 1, 1}},
     2,
     1},
    {"NumeratorStartsWhereTheGroupOpened",
     keys({number("2"),
           {kTimes, kSin},
           number("3"),
           {kPlus},
           number("4"),
           {kClose, kDivide},
           number("5")}),
     {"2・sin(3＋", "4)/", "5"},
     {},
     {{1, 2, 2, 0}},
     2,
     1},
    {"OperatorAfterAClosingBracketHasACellOfItsOwn",
     keys({{kSin}, number("1"), {kClose, kPlus}, number("2")}),
     {"sin(1)", "＋", "2"},
     {},
     {},
     1,
     1},
    {"ExponentHasSmallCells",
     keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}}),
     {"2", "3", ""},
     {1},
     {},
     1,
     1},
    {"ExponentOfSeveralTerms",
     keys({number("2"), {kPowerStart}, number("3"), {kPlus}, number("1"), {kPowerEnd}}),
     {"2", "3＋", "1", ""},
     {1, 2},
     {},
     1,
     1},
    {"PowerEndsADenominator",
     keys({number("8"), {kDivide}, number("2"), {kPowerStart}, number("3"), {kPowerEnd}}),
     {"8/", "2", "3", ""},
     {2},
     {{1, 1, 1, 2}},
     2,
     2},
    {"NumeratorStartsAtThePowersBase",
     keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, kDivide}, number("4")}),
     {"2", "3", "/", "4"},
     {1},
     {{1, 3, 3, 0}},
     2,
     1},
    {"ClosedDenominatorAndTheOperatorAfterItBothEndARecord",
     {var_a, kDivide, kSin, var_b, kClose, kPlus, var_c},
     {"a/", "sin(b)", "＋", "c"},
     {},
     {{1, 1, 1, 1}, {0, 0, 0, 1}},
     2,
     3},
    {"BracketedDenominatorEndsOnce",
     {var_a, kDivide, kOpen, var_b, kPlus, var_c, kClose, kPlus, var_d},
     {"a/", "(b＋", "c)", "＋", "d"},
     {},
     {{1, 1, 1, 2}},
     2,
     2},
    {"ProductAfterADivisionEndsTheDenominator",
     keys({number("6"), {kDivide}, number("2"), {kTimes}, number("3")}),
     {"6/", "2", "・", "3"},
     {},
     {{1, 1, 1, 1}},
     2,
     2},
    {"DivisionInsideAGroupIsNoFraction",
     keys({{kOpen}, number("6"), {kDivide}, number("2"), {kClose, kPlus}, number("1")}),
     {"(6/", "2)", "＋", "1"},
     {},
     {{0, 0, 0, 1}},
     1,
     2},
};

// Each case is named after its name field, so a failure names the shape that broke.
INSTANTIATE_TEST_SUITE_P(Shapes, Form2LayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A group: function code, first term, last term.
using Group = std::array<int, 3>;

// A side as the buffer should hold it: term values, operator codes, variable numbers, and groups
// as (function, first term, last term) in the order they closed, plus the value the side evaluates
// to.
struct SideCase {
  const char* name;
  Keys keys;
  std::vector<float> values;
  std::vector<int> ops;
  std::vector<int> vars;  // empty: no variable terms
  std::vector<Group> groups;
  float value;
};

// Cases are named by their names in test output.
void PrintTo(const SideCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2SideTest : public AssemblyTest, public ::testing::WithParamInterface<SideCase> {};

// Checks the buffer written by the key presses, then evaluates it, so that both layout and
// arithmetic are covered by one case.
TEST_P(Form2SideTest, BufferHoldsTheSideAndEvaluatesToItsValue) {
  const SideCase& s = GetParam();
  press(s.keys);
  ASSERT_TRUE(messages.empty());
  const Module1& r = record();

  // ASSERT rather than EXPECT: with a different term count, the loop below would index past the
  // expected vectors.
  ASSERT_EQ(static_cast<std::size_t>(r.buffer.term_count), s.values.size());
  for (std::size_t i = 1; i <= s.values.size(); ++i) {
    SCOPED_TRACE("term " + std::to_string(i));
    EXPECT_FLOAT_EQ(r.buffer.term_value[i], s.values[i - 1]);
    EXPECT_EQ(r.buffer.term_op[i], s.ops[i - 1]);
    // An empty vars vector stands for every term being a plain number, with term_var equal to 0.
    EXPECT_EQ(r.buffer.term_var[i], s.vars.empty() ? 0 : s.vars[i - 1]);
  }
  // ASSERT for the same reason as the term count: s.groups is indexed by k below.
  ASSERT_EQ(r.buffer.group_count, static_cast<int>(s.groups.size()));
  for (std::size_t k = 1; k <= s.groups.size(); ++k) {
    SCOPED_TRACE("group " + std::to_string(k));
    EXPECT_EQ((Group{r.buffer.group_func[k], r.buffer.group_first[k], r.buffer.group_last[k]}),
              s.groups[k - 1]);
  }

  // Evaluation reads record() and reports through the program's message sink; any message shown
  // here fails the case.
  evaluate_expression(record(), program().messages());
  EXPECT_TRUE(messages.empty());
  // The tolerance is relative, 1e-5 of the expected value; a case whose value is 0 would need an
  // exact match.
  EXPECT_NEAR(record().calc_result, s.value, 1e-5 * std::fabs(s.value));
}

// Worked values, with angles in degrees: 2・sin(30＋60)/4 = 2·1/4 = 0.5. 2^(3)+1 = 9, with the third
// term a zero placeholder that carries the "+". sqrt(1＋cos(0)) = √2. log(10^(3)) = 3. 3/sin(30)+1
// = 7.
const SideCase kSideCases[] = {
    {"Product",
     keys({number("2"), {kTimes}, number("3"), {kTimes}, number("4")}),
     {2, 3, 4},
     {kOpMultiply, kOpMultiply, kOpNone},
     {},
     {},
     24},
    {"DivisionChain",
     keys({number("6"), {kDivide}, number("2"), {kDivide}, number("3")}),
     {6, 2, 3},
     {kOpDivide, kOpDivide, kOpNone},
     {},
     {},
     1},
    {"FunctionOfASumInAProduct",
     keys({number("2"),
           {kTimes, kSin},
           number("30"),
           {kPlus},
           number("60"),
           {kClose, kDivide},
           number("4")}),
     {2, 30, 60, 4},
     {kOpMultiply, kOpAdd, kOpDivide, kOpNone},
     {},
     {{kFnSin, 2, 3}},
     0.5f},
    {"FunctionThenSum",
     keys({{kSin}, number("30"), {kClose, kPlus}, number("2")}),
     {30, 2},
     {kOpAdd, kOpNone},
     {},
     {{kFnSin, 1, 1}},
     2.5f},
    {"PowerPlaceholderCarriesTheNextOperator",
     keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, kPlus}, number("1")}),
     {2, 3, 0, 1},
     {kOpPowerStart, kOpPowerEnd, kOpAdd, kOpNone},
     {},
     {},
     9},
    {"InnerGroupClosesFirst",
     keys({{kSqrt, kCos}, number("0"), {kClose, kPlus}, number("3"), {kClose}}),
     {0, 3},
     {kOpAdd, kOpNone},
     {},
     {{kFnCos, 1, 1}, {kFnSqrt, 1, 2}},
     2},
    {"GroupOpenedLaterClosesFirst",
     keys({{kSqrt}, number("1"), {kPlus, kCos}, number("0"), {kClose, kClose}}),
     {1, 0},
     {kOpAdd, kOpNone},
     {},
     {{kFnCos, 2, 2}, {kFnSqrt, 1, 2}},
     1.4142135f},
    {"TwoBrackets",
     keys({{kOpen},
           number("1"),
           {kPlus},
           number("2"),
           {kClose, kTimes, kOpen},
           number("3"),
           {kPlus},
           number("4"),
           {kClose}}),
     {1, 2, 3, 4},
     {kOpAdd, kOpMultiply, kOpAdd, kOpNone},
     {},
     {{kFnBracket, 1, 2}, {kFnBracket, 3, 4}},
     21},
    {"VariablesOverAFunction",
     {var_a, kDivide, kSin, var_b, kClose, kPlus, var_c},
     {3, 30, 1},
     {kOpDivide, kOpAdd, kOpNone},
     {1, 2, 3},
     {{kFnSin, 2, 2}},
     7},
    {"LogOfAPower",
     keys({{kLog}, number("10"), {kPowerStart}, number("3"), {kPowerEnd, kClose}}),
     {10, 3, 0},
     {kOpPowerStart, kOpPowerEnd, kOpNone},
     {},
     {{kFnLog, 1, 3}},
     3},
};

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Sides, Form2SideTest, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Plain fixture for the single operator tests below.
class Form2OperatorTest : public AssemblyTest {};

TEST_F(Form2OperatorTest, EachLabelStartsWhereThePreviousOneEnds) {
  // 12＋3・4^(5＋6)/7: the power's operators are raised, its terms small.
  press(keys({number("12"),
              {kPlus},
              number("3"),
              {kTimes},
              number("4"),
              {kPowerStart},
              number("5"),
              {kPlus},
              number("6"),
              {kPowerEnd, kDivide},
              number("7")}));
  // Seven terms: 12, 3, 4, 5, 6, the zero placeholder left by the power's end, and 7.
  ASSERT_EQ(record().buffer.term_count, 7);

  // Indexed by operator i - 1: operators 3, 4 and 5 ("(", "+" and ")") belong to the power and sit
  // higher.
  const std::array raised = {false, false, true, true, true, false};
  // Terms 4 and 5, the 5 and 6 of the exponent, are the only small ones.
  const std::array small = {false, false, false, true, true, false, false};
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE("term " + std::to_string(i));
    QLabel& t = term(i);
    QLabel& op = operator_label(i);
    QLabel& next = term(i + 1);
    EXPECT_TRUE(op.isVisible());
    EXPECT_TRUE(next.isVisible());
    // Labels are placed left to right with no gap: each operator starts at its term's right edge,
    // and the next term starts at the operator's right edge.
    EXPECT_EQ(left_twips(&op), left_twips(&t) + width_twips(&t));
    EXPECT_EQ(left_twips(&next), left_twips(&op) + width_twips(&op));
    // Neighbouring terms share one top, even when one of them is small.
    EXPECT_EQ(top_twips(&next), top_twips(&t));
    if (raised[i - 1]) {
      // A smaller top means higher on the form: raised operators sit above their term, and the
      // others sit below the term's top.
      EXPECT_LT(top_twips(&op), top_twips(&t));
    } else {
      EXPECT_GT(top_twips(&op), top_twips(&t));
    }
  }
  for (int i = 1; i <= 7; ++i) {
    // Size 10 marks a small term; each term must be small exactly when the table says so.
    EXPECT_EQ(term(i).font().pointSizeF() == 10, small[i - 1]) << "term " << i;
  }
  EXPECT_EQ(operator_label(3).text(), "(");
  EXPECT_EQ(operator_label(5).text(), ")");
  EXPECT_EQ(operator_label(6).text(), "/");
  // A label sized to its text: the longer number is wider.
  EXPECT_GT(width_twips(&term(1)), width_twips(&term(2)));
}

// After the power's end, the digit keys stay off until an operator starts the next term.
TEST_F(Form2OperatorTest, PowerEndTakesNoDigitsUntilTheNextOperator) {
  press(keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}}));
  // Frame2 holds the number keys; a disabled frame means the digit pressed below is ignored.
  auto& numbers = control<QGroupBox>(form2(), "Frame2");
  EXPECT_FALSE(numbers.isEnabled());

  press(digit(7));
  // The placeholder term 3 keeps no text and a value of 0.
  EXPECT_TRUE(term(3).text().isEmpty());
  EXPECT_EQ(record().buffer.term_value[3], 0);

  // The operator re-enables the digits, so the next 7 goes into term 4.
  press(kTimes);
  EXPECT_TRUE(numbers.isEnabled());
  press(digit(7));
  EXPECT_EQ(term(4).text(), "7");
  EXPECT_EQ(record().buffer.term_value[4], 7);
}

// An operator pressed before any digit still ends term 1, with the value 0.
TEST_F(Form2OperatorTest, OperatorOnAnEmptyTermStoresZero) {
  // Preloaded so that the test shows the operator overwrites a stale value instead of keeping it.
  record().buffer.term_value[1] = 9;  // as left by an earlier evaluation
  press(kTimes);
  EXPECT_EQ(record().buffer.term_value[1], 0);
  EXPECT_EQ(record().buffer.term_op[1], kOpMultiply);
  EXPECT_TRUE(term(1).text().isEmpty());
  EXPECT_EQ(operator_label(1).text(), "・");
  EXPECT_EQ(record().buffer.term_count, 2);
  // No digit was typed, so the step-back button stays disabled.
  EXPECT_FALSE(button("Command5").isEnabled());
}

// The operator clears the digit string, so "45" is read as 45 rather than continuing the "2",
// while entry_kind stays at the function kind.
TEST_F(Form2OperatorTest, OperatorEmptiesTheDigitStringAndLeavesTheEntryKind) {
  press(keys({{kSin}, number("2"), {kPlus}}));
  EXPECT_TRUE(form2().digits().isEmpty());
  EXPECT_EQ(form2().state().entry_kind, kEntryFunction);
  press(number("45"));
  EXPECT_EQ(record().buffer.term_value[2], 45);
}

}  // namespace
}  // namespace zarukusu::testing
