// Equations the inversion cannot undo, keyed on the keypad and solved with "算出": the answer of
// the search, checked by substitution, and the note on other roots in the Enter line; and the
// equations the inversion solves, which keep its answers bit for bit.

#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "windows/assembly/assembly_test.h"
#include "windows/calculation/calculation_test.h"
#include "windows/program.h"

namespace zarukusu {
namespace {

using testing::kClose;
using testing::kCos;
using testing::kDivide;
using testing::Key;
using testing::keys;
using testing::Keys;
using testing::kLog;
using testing::kMinus;
using testing::kOpen;
using testing::kPlus;
using testing::kPowerEnd;
using testing::kPowerStart;
using testing::kSin;
using testing::kTimes;
using testing::number;

const Key kExp{"func", kFnExp};
const Key kLn{"func", kFnLn};
const Key kSqrt{"func", kFnSqrt};
// The variable keys of slots 0 and 1 (the unknown, and the one given a value).
const Key kX{"kou", 0};
const Key kB{"kou", 1};

class Silent : public Messages {
 public:
  void show(std::string_view, std::string_view) override {}
};

struct Variable {
  const char* name;
  float value;
};

// An equation on the keypad; the unknown is variable slot 0.
struct Equation {
  std::vector<Variable> variables;
  Keys left;
  Keys right;
};

class Form1SearchTest : public testing::CalculationTest {
 protected:
  // Names the variables on the keypad, keys both sides and commits them with "左辺" and "右辺",
  // and offers slot 0 as the unknown.
  void key_in(const Equation& e) {
    form1();
    const auto lines = history().size();
    Form2& keypad = program().form2();
    keypad.show();
    for (std::size_t slot = 0; slot < e.variables.size(); ++slot) {
      keypad.set_variable_name(static_cast<int>(slot), QString::fromUtf8(e.variables[slot].name));
      record().var_value[slot] = e.variables[slot].value;
    }
    testing::press_keys(program(), e.left);
    click(control<QPushButton>(keypad, "Command3"));
    testing::press_keys(program(), e.right);
    click(control<QPushButton>(keypad, "Command2"));
    ASSERT_EQ(history().size(), lines + 3) << "the equation was not posted";
    offer_unknown(0);
  }

  // A side of the committed equation, with the unknown's terms at x.
  float side_at(bool left, float x) {
    Module1 m = record();
    const auto& values = left ? m.left.term_value : m.right.term_value;
    const auto& links = left ? m.left.term_var : m.right.term_var;
    m.buffer.term_count = left ? m.left.term_count : m.right.term_count;
    m.buffer.term_op = left ? m.left.term_op : m.right.term_op;
    m.buffer.group_count = left ? m.left.group_count : m.right.group_count;
    m.buffer.group_func = left ? m.left.group_func : m.right.group_func;
    m.buffer.group_first = left ? m.left.group_first : m.right.group_first;
    m.buffer.group_last = left ? m.left.group_last : m.right.group_last;
    for (int t = 1; t <= m.buffer.term_count; ++t)
      m.buffer.term_value[t] = links[t] == 1 ? x : values[t];
    Silent silent;
    evaluate_expression(m, silent);
    return m.calc_failed == kTrue ? NAN : m.calc_result;
  }

  // Substitution: both sides agree to a few units in the last place of the larger one, or, where
  // a steep side leaps by more than that from one float to the next, the difference changes
  // sign between the answer and a neighbouring float: no float comes closer.
  void expect_root(float x) {
    auto difference = [&](float at) { return double{side_at(true, at)} - side_at(false, at); };
    const float scale = std::max(std::fabs(side_at(true, x)), std::fabs(side_at(false, x)));
    const double d = difference(x);
    ASSERT_FALSE(std::isnan(d)) << "no value at " << x;
    if (std::fabs(d) <= 4 * (std::nextafter(scale, FLT_MAX) - scale)) return;
    const double below = difference(std::nextafter(x, -FLT_MAX));
    const double above = difference(std::nextafter(x, FLT_MAX));
    auto sign_changes = [&](double neighbour) {
      return !std::isnan(neighbour) && (d < 0) != (neighbour < 0);
    };
    EXPECT_TRUE(sign_changes(below) || sign_changes(above))
        << "X = " << x << ": sides differ by " << d << ", " << below << " and " << above
        << " at the neighbours";
  }
};

struct SearchCase {
  const char* name;
  Equation equation;
  std::optional<double> closed_form;  // the root of smallest magnitude, where it is known
  bool other_roots;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.name;
}

class Form1SearchSolves : public Form1SearchTest,
                          public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Form1SearchSolves, AnswersTheRootNearestZeroAndNotesOthersInTheHistory) {
  const SearchCase& c = GetParam();
  key_in(c.equation);
  click("Command2");
  EXPECT_TRUE(take_messages().isEmpty());
  const QString shown = answer();
  const float x = static_cast<float>(text_to_number(shown.toStdString()));
  ASSERT_EQ(Form1::value_text(x), shown) << "not a number";
  if (c.closed_form) {
    const float exact = static_cast<float>(*c.closed_form);
    EXPECT_LE(std::fabs(x - exact),
              2 * (std::nextafter(std::fabs(exact), FLT_MAX) - std::fabs(exact)))
        << x << " vs " << exact;
  }
  expect_root(x);

  // Enter after the value of the last variable, as typed: the same answer, and the note.
  const int typed = static_cast<int>(c.equation.variables.size()) - 1;
  enter_value(typed, Form1::value_text(c.equation.variables.back().value));
  EXPECT_EQ(answer(), shown);
  const QString line = QString::fromUtf8(c.equation.variables.back().name) + "=" +
                       Form1::value_text(c.equation.variables.back().value) + "→" +
                       QString::fromUtf8(c.equation.variables.front().name) + "=" + shown;
  const QString tooltip = label("Answer").toolTip();
  if (!c.other_roots) {
    EXPECT_EQ(history().back(), line);
    EXPECT_EQ(tooltip, shown);
  } else {
    // The others, nearest first, each a root, at most five and then "…"; the tooltip lists the
    // shown one and then the same others.
    const QString opening = line + "(他にも解があります: ";
    ASSERT_TRUE(history().back().startsWith(opening)) << history().back().toStdString();
    ASSERT_TRUE(history().back().endsWith(")"));
    const QString listed = history().back().mid(opening.size()).chopped(1);
    EXPECT_TRUE(tooltip.startsWith(shown + ", " + listed.chopped(listed.endsWith("…") ? 3 : 0)))
        << tooltip.toStdString();
    QStringList others = listed.split(", ");
    if (others.back() == "…") others.removeLast();
    ASSERT_LE(others.size(), 5);
    EXPECT_EQ(others.size() < 5, !listed.endsWith("…"));
    float previous = x;
    for (const QString& other : others) {
      const float root = static_cast<float>(text_to_number(other.toStdString()));
      ASSERT_EQ(Form1::value_text(root), other) << "not a number";
      EXPECT_TRUE(std::fabs(previous) < std::fabs(root) ||
                  (std::fabs(previous) == std::fabs(root) && previous > 0 && root < 0))
          << previous << " before " << root;
      expect_root(root);
      previous = root;
    }
  }
  EXPECT_TRUE(take_messages().isEmpty());
}

const std::vector<Variable> kOnlyX = {{"X", 0}};

INSTANTIATE_TEST_SUITE_P(
    Equations, Form1SearchSolves,
    ::testing::Values(
        // X ＋ X^(2) = 6: 2 and -3.
        SearchCase{
            "SumWithSquare",
            {kOnlyX, keys({{kX, kPlus, kX, kPowerStart}, number("2"), {kPowerEnd}}), number("6")},
            2.0,
            true},
        // a ＝ b × a ＋ 1 with b = 3: a = 1 / (1 - b).
        SearchCase{"OnBothSidesWithAGivenFactor",
                   {{{"a", 0}, {"b", 3}}, {kX}, keys({{kB, kTimes, kX, kPlus}, number("1")})},
                   1.0 / (1.0 - 3.0),
                   false},
        // X ＝ b ＋ X × 2 with b = 3.
        SearchCase{"OnBothSides",
                   {{{"X", 0}, {"b", 3}}, {kX}, keys({{kB, kPlus, kX, kTimes}, number("2")})},
                   -3.0,
                   false},
        SearchCase{"TwiceOnOneSide", {kOnlyX, {kX, kPlus, kX}, number("4")}, 2.0, false},
        // b × X − X = b with b = 3: X = b / (b - 1).
        SearchCase{"TwiceOnOneSideWithAGivenTerm",
                   {{{"X", 0}, {"b", 3}}, {kB, kTimes, kX, kMinus, kX}, {kB}},
                   3.0 / (3.0 - 1.0),
                   false},
        // 2^(sin(X)) = 1.5 in degrees: 35.8 and 144.2, then every 360 degrees.
        SearchCase{"SineInAnExponent",
                   {kOnlyX, keys({number("2"), {kPowerStart, kSin, kX, kClose, kPowerEnd}}),
                    number("1.5")},
                   std::asin(std::log2(1.5)) * 180 / 3.141593,
                   true},
        // log(X ＋ 1) × X = 3: near -0.999 and near 4.17; the one nearer zero is shown.
        SearchCase{
            "LogarithmTimesTheUnknown",
            {kOnlyX, keys({{kLog, kX, kPlus}, number("1"), {kClose, kTimes, kX}}), number("3")},
            std::nullopt,
            true},
        SearchCase{"Square", {kOnlyX, {kX, kTimes, kX}, number("2")}, std::sqrt(2.0), true},
        // X ＋ 1 / X = 2.5: 0.5 and 2.
        SearchCase{"TwoRootsTheSmallerShown",
                   {kOnlyX, keys({{kX, kPlus}, number("1"), {kDivide, kX}}), number("2.5")},
                   0.5,
                   true},
        // cos(X) = X in degrees: one root, just below 1.
        SearchCase{"CosineFixedPoint", {kOnlyX, {kCos, kX, kClose}, {kX}}, std::nullopt, false},
        // exp(X) ＋ X = 0: X = -W(1).
        SearchCase{"ExponentialPlusTheUnknown",
                   {kOnlyX, {kExp, kX, kClose, kPlus, kX}, number("0")},
                   -0.5671432904097838,
                   false}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// The note names the other roots as the history writes numbers, and Answer's tooltip lists them
// all; an answer that no search gave has no tooltip.
TEST_F(Form1SearchTest, HistoryNotesTheOtherRootsAndTheTooltipListsThemAll) {
  struct Case {
    const char* name;
    Equation equation;
    const char* value;
    const char* line;
    const char* tooltip;
  };
  const Case cases[] = {
      // X × X = b.
      {"Square",
       {{{"X", 0}, {"b", 4}}, {kX, kTimes, kX}, {kB}},
       "4",
       "b=4→X=2(他にも解があります: -2)",
       "2, -2"},
      // X × X × X = b × X: 0 and ± the square root of b.
      {"Cube",
       {{{"X", 0}, {"b", 1}}, {kX, kTimes, kX, kTimes, kX}, {kB, kTimes, kX}},
       "1",
       "b=1→X=0(他にも解があります: 1, -1)",
       "0, 1, -1"},
      // (X − 3) × (X − 3) × X = b: the sides touch at 3 without crossing.
      {"Touching",
       {{{"X", 0}, {"b", 0}},
        keys({{kOpen, kX, kMinus},
              number("3"),
              {kClose, kTimes, kOpen, kX, kMinus},
              number("3"),
              {kClose, kTimes, kX}}),
        {kB}},
       "0",
       "b=0→X=0(他にも解があります: 3)",
       "0, 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    key_in(c.equation);
    enter_value(1, c.value);
    EXPECT_EQ(history().back(), c.line);
    EXPECT_EQ(label("Answer").toolTip(), c.tooltip);
    EXPECT_TRUE(take_messages().isEmpty());
    click(program().form2().control<QPushButton>("Command7"));
  }

  // X × 2 = b, which the inversion solves: its one root.
  key_in({{{"X", 0}, {"b", 4}}, keys({{kX, kTimes}, number("2")}), {kB}});
  enter_value(1, "4");
  EXPECT_EQ(history().back(), "b=4→X=2");
  EXPECT_EQ(label("Answer").toolTip(), "2");
  click(program().form2().control<QPushButton>("Command7"));

  // X ^( 2 )^ = b: the inversion answers 2, and the search confirms -2 beside it.
  key_in({{{"X", 0}, {"b", 4}}, keys({{kX, kPowerStart}, number("2"), {kPowerEnd}}), {kB}});
  enter_value(1, "4");
  EXPECT_EQ(history().back(), "b=4→X=2(他にも解があります: -2)");
  EXPECT_EQ(label("Answer").toolTip(), "2, -2");
  EXPECT_TRUE(take_messages().isEmpty());
}

// A computation during which the engine showed an error has no result: the message is shown,
// the answer and the history line say that nothing was computed, and no number is kept.
TEST_F(Form1SearchTest, AnErrorOnTheWayLeavesNoAnswer) {
  struct Case {
    const char* name;
    Equation equation;
    const char* message;
  };
  const Case cases[] = {
      // X ＋ log( 0 ) = 5: the logarithm is left out, and 5 is no answer.
      {"LogarithmOfZero",
       {kOnlyX, keys({{kX, kPlus, kLog}, number("0"), {kClose}}), number("5")},
       "エラー: ログ内が負になります"},
      // sin( X ) × 2 ＋ 1 = 7: no angle has a sine of 3.
      {"SineBeyondOne",
       {kOnlyX, keys({{kSin, kX, kClose, kTimes}, number("2"), {kPlus}, number("1")}), number("7")},
       "エラー: 不正な値が現れました"},
      // X = 6 ÷ 0 ＋ 1: the division is left out.
      {"DivisionByZero",
       {kOnlyX, {kX}, keys({number("6"), {kDivide}, number("0"), {kPlus}, number("1")})},
       "エラー: ０で除算しています"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    key_in(c.equation);
    click("Command2");
    EXPECT_EQ(take_messages(), QStringList{c.message});
    EXPECT_EQ(answer(), "計算できません");
    EXPECT_FALSE(program().session().answer().answered());
    enter_value(0, "0");
    EXPECT_EQ(history().back(), "X=0→X=計算できません");
    EXPECT_EQ(take_messages(), QStringList{c.message});
    click(control<QPushButton>(program().form2(), "Command7"));
  }
}

// √( X ) = b has no real solution for a negative b: the inversion says so, as the search does,
// and neither the answer nor the solved value takes the square of b.
TEST_F(Form1SearchTest, SquareRootEqualToANegativeValueHasNoSolution) {
  key_in({{{"X", 0}, {"b", 4}}, {kSqrt, kX, kClose}, {kB}});
  click("Command2");
  EXPECT_EQ(answer(), "16");
  EXPECT_TRUE(take_messages().isEmpty());

  enter_value(1, "-2");
  EXPECT_EQ(take_messages(), QStringList{"エラー: 解が見つかりません"});
  EXPECT_EQ(answer(), "16");
  EXPECT_EQ(record().solve_value, 16);
  EXPECT_EQ(history().back(), "b=-2→X=計算できません");
}

TEST_F(Form1SearchTest, NoRootIsSaidAndTheAnswerStays) {
  struct Case {
    const char* name;
    Equation equation;
  };
  const Case cases[] = {
      // X × X ＋ 1 = 0 has no real solution.
      {"SquarePlusOne", {kOnlyX, keys({{kX, kTimes, kX, kPlus}, number("1")}), number("0")}},
      // The unknown where the power puts its result: 2^(3) is 8 whatever X is, never 9. The
      // keypad refuses a variable there, so X is written in as an opened equation may hold it.
      {"PowerPlaceholder",
       {kOnlyX,
        keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, testing::variable("X", 0, 0)}}),
        number("9")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    key_in(c.equation);
    click("Command2");
    EXPECT_EQ(take_messages(), QStringList{"エラー: 解が見つかりません"});
    EXPECT_EQ(answer(), "Answer");
    // The line tells that nothing was computed, not the older answer still in view.
    enter_value(0, "0");
    EXPECT_EQ(history().back(), "X=0→X=計算できません");
    EXPECT_EQ(answer(), "Answer");
    EXPECT_EQ(take_messages(), QStringList{"エラー: 解が見つかりません"});
    // "戻す": the next equation is keyed afresh.
    click(control<QPushButton>(program().form2(), "Command7"));
  }
}

// A side without the unknown that has no value: the engine's own message says why, once, in
// place of "解が見つかりません", and the answer shows that nothing was computed.
TEST_F(Form1SearchTest, KnownSideWithoutAValueIsSaidAsBeforeAnInversion) {
  struct Case {
    const char* name;
    Equation equation;
    const char* message;
  };
  const Case cases[] = {
      {"DivisionByZero",
       {kOnlyX, keys({{kX, kTimes, kX}}), keys({number("1"), {kDivide}, number("0")})},
       "エラー: ０で除算しています"},
      {"LogarithmOfZeroOnTheLeft",
       {kOnlyX, keys({{kLog}, number("0"), {kClose}}), keys({{kX, kPlus, kX}})},
       "エラー: ログ内が負になります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    key_in(c.equation);
    click("Command2");
    EXPECT_EQ(take_messages(), QStringList{c.message});
    EXPECT_EQ(answer(), "計算できません");
    EXPECT_FALSE(program().session().answer().found_no_solution());
    enter_value(0, "0");
    EXPECT_EQ(history().back(), "X=0→X=計算できません");
    EXPECT_EQ(take_messages(), QStringList{c.message});
    click(control<QPushButton>(program().form2(), "Command7"));
  }
}

// The window's own order of calls for an unknown in one term on the left side.
float inversion_answer(Module1 m) {
  Silent silent;
  m.buffer.term_count = m.right.term_count;
  m.buffer.term_value = m.right.term_value;
  m.buffer.term_op = m.right.term_op;
  m.buffer.group_count = m.right.group_count;
  m.buffer.group_func = m.right.group_func;
  m.buffer.group_first = m.right.group_first;
  m.buffer.group_last = m.right.group_last;
  evaluate_expression(m, silent);
  m.solve_value = m.calc_result;
  m.buffer.term_count = m.left.term_count;
  m.buffer.term_value = m.left.term_value;
  m.buffer.term_op = m.left.term_op;
  m.buffer.group_count = m.left.group_count;
  m.buffer.group_func = m.left.group_func;
  m.buffer.group_first = m.left.group_first;
  m.buffer.group_last = m.left.group_last;
  for (int t = 1; t <= m.left.term_count; ++t) {
    if (m.left.term_var[t] == 1) m.unknown_term = static_cast<std::uint8_t>(t);
  }
  solve_for_unknown(m, silent);
  return m.solve_value;
}

TEST_F(Form1SearchTest, InversionKeepsItsAnswersBitForBit) {
  struct Case {
    Equation equation;
    const char* answer;
  };
  const Case cases[] = {
      // ln(X) × 3 = 1: the inversion's 1.3956125, where a search stops at 1.3956124, the float
      // below it.
      {{kOnlyX, keys({{kLn, kX, kClose, kTimes}, number("3")}), number("1")}, "1.3956125"},
      // sin(X) × 2 = 1: 29.999996; X^(2) = 0.3: 0.5477226. The search notes the other roots
      // beside them, 150 degrees and -0.5477226.
      {{kOnlyX, keys({{kSin, kX, kClose, kTimes}, number("2")}), number("1")}, "29.999996"},
      {{kOnlyX, keys({{kX, kPowerStart}, number("2"), {kPowerEnd}}), number("0.3")}, "0.5477226"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    key_in(c.equation);
    const float expected = inversion_answer(record());
    click("Command2");
    const QString shown = answer();
    // float_to_text reads back to the same float: the same text is the same bits.
    EXPECT_EQ(shown, Form1::value_text(expected));
    EXPECT_EQ(shown, c.answer);
    enter_value(0, "0");
    // The answer, then the note of the other roots the search confirms, if any.
    EXPECT_TRUE(history().back().startsWith("X=0→X=" + shown)) << history().back().toStdString();
    EXPECT_TRUE(take_messages().isEmpty());
    click(control<QPushButton>(program().form2(), "Command7"));
  }
}

}  // namespace
}  // namespace zarukusu
