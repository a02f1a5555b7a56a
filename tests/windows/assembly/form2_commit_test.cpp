// Committing the left and right sides: the enabled states of the three buttons, the snapshots,
// the cells written into the calculation window, the history lines and taking both sides back.

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>

#include "platform/control_table.h"
#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"

namespace zarukusu::testing {
namespace {

using platform::left_twips;
using platform::top_twips;
using platform::width_twips;

class Form2CommitTest : public AssemblyTest {
 protected:
  Form1& form1() { return program().form1(); }
  QLabel& cell(const char* side, int i) { return element<QLabel>(form1(), side, i); }
  QAction& mode_item() { return control<QAction>(form2(), "default"); }

  // A person's steps, one character each: a digit key, '+' "＋", 'L' "左辺", 'R' "右辺",
  // 'B' "戻す", 'M' the menu item "左辺を固定".
  void act(const std::string& steps) {
    for (char step : steps) {
      switch (step) {
        case '+':
          press(kPlus);
          break;
        case 'L':
          click("Command3");
          break;
        case 'R':
          click("Command2");
          break;
        case 'B':
          click("Command7");
          break;
        case 'M':
          mode_item().trigger();
          break;
        default:
          press(digit(step - '0'));
      }
    }
  }

  QStringList history() {
    QStringList lines;
    const auto& list = control<QListWidget>(form1(), "List2");
    for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
    return lines;
  }

  // The texts of a side's cells up to its end cell, which must be shown and empty, with the
  // labels after it hidden.
  QStringList side_cells(const char* side) {
    QStringList texts;
    int i = 0;
    for (; i < kCells && !cell(side, i).text().isEmpty(); ++i) texts << cell(side, i).text();
    EXPECT_LT(i, kCells) << side << ": no end cell";
    if (i == kCells) return texts;
    EXPECT_FALSE(cell(side, i).isHidden()) << side << ": end cell " << i << " hidden";
    for (int j = i + 1; j < kCells; ++j) {
      EXPECT_TRUE(cell(side, j).isHidden()) << side << ": cell " << j << " after the end";
    }
    return texts;
  }

  // Every cell of a side up to its end cell starts where the one before it ends, on one line.
  void expect_row(const char* side, int end_cell) {
    for (int i = 1; i <= end_cell; ++i) {
      SCOPED_TRACE(std::string(side) + " cell " + std::to_string(i));
      EXPECT_EQ(left_twips(&cell(side, i)),
                left_twips(&cell(side, i - 1)) + width_twips(&cell(side, i - 1)));
      EXPECT_EQ(top_twips(&cell(side, i)), top_twips(&cell(side, i - 1)));
    }
  }

  double points(const char* side, int i) { return cell(side, i).font().pointSizeF(); }
};

// The rows of the state table: after the steps, "左辺", "右辺" and "戻す" are enabled or not, and
// the equation was posted (three history lines) or not.
struct StateCase {
  const char* name;
  std::string steps;
  bool left, right, take_back;
  int history_lines;
  bool fixed_mode;
};

void PrintTo(const StateCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2CommitStateTest : public Form2CommitTest,
                             public ::testing::WithParamInterface<StateCase> {};

TEST_P(Form2CommitStateTest, ButtonsFollowTheStateTable) {
  const StateCase& c = GetParam();
  form2();
  act(c.steps);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(button("Command3").isEnabled(), c.left);
  EXPECT_EQ(button("Command2").isEnabled(), c.right);
  EXPECT_EQ(button("Command7").isEnabled(), c.take_back);
  EXPECT_EQ(history().size(), c.history_lines);
  EXPECT_EQ(record().left_fixed, c.fixed_mode ? kTrue : kFalse);
  // The fraction view is open exactly while a posted equation is on display.
  const bool posted = c.history_lines > 0 && !c.steps.ends_with('B');
  EXPECT_EQ(control<QPushButton>(form1(), "Command3").isEnabled(), posted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Form2CommitStateTest,
    ::testing::Values(StateCase{"NothingCommitted", "", true, true, false, 0, false},
                      StateCase{"LeftCommitted", "1L", false, true, true, 0, false},
                      StateCase{"RightCommitted", "2R", true, false, true, 0, false},
                      StateCase{"LeftThenRight", "1L2R", false, false, true, 3, false},
                      StateCase{"RightThenLeft", "2R1L", false, false, true, 3, false},
                      StateCase{"FixedModeByMenu", "M", false, true, false, 0, true},
                      StateCase{"FixedModeByEmptyLeft", "+2L", false, true, false, 3, true},
                      StateCase{"FixedModeRightCommitted", "M2R", false, false, true, 3, true},
                      StateCase{"FixedModeAfterTheRight", "2R+L", false, false, true, 3, true},
                      StateCase{"TakenBack", "1L2RB", true, true, false, 3, false},
                      StateCase{"TakenBackInFixedMode", "M2RB", false, true, false, 3, true},
                      StateCase{"CommittedAgainAfterTakingBack", "1L2RB3L4R", false, false, true, 6,
                                false}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// A left side: its cells as the keys laid them out, the smaller exponent cells, and the row
// ending 50 twips before "＝".
struct LeftSideCase {
  const char* name;
  Keys keys;
  QStringList cells;
  std::vector<int> small;
};

void PrintTo(const LeftSideCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2LeftSideTest : public Form2CommitTest,
                          public ::testing::WithParamInterface<LeftSideCase> {};

TEST_P(Form2LeftSideTest, EndsFiftyTwipsBeforeTheEqualsSign) {
  const LeftSideCase& c = GetParam();
  // An earlier left side at other sizes must not leave its widths behind.
  press(keys({number("9"), {kPowerStart}, number("99999"), {kPowerEnd}}));
  click("Command3");
  click("Command7");

  press(c.keys);
  click("Command3");
  ASSERT_TRUE(messages.empty());

  ASSERT_EQ(side_cells("L_keisu"), c.cells);
  const int end = static_cast<int>(c.cells.size());
  expect_row("L_keisu", end);
  const QLabel& last = cell("L_keisu", end - 1);
  EXPECT_EQ(left_twips(&last) + width_twips(&last),
            left_twips(&control<QLabel>(form1(), "Label6")) - 50);
  for (int i = 0; i < end; ++i) {
    const bool small = std::find(c.small.begin(), c.small.end(), i) != c.small.end();
    EXPECT_EQ(points("L_keisu", i), small ? 8 : 12) << "cell " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, Form2LeftSideTest,
    ::testing::Values(
        // The last term joins the product chain of its cell.
        LeftSideCase{"SumWithProduct",
                     keys({number("1"), {kPlus}, number("2"), {kTimes}, number("3")}),
                     {"1＋", "2・3"},
                     {}},
        LeftSideCase{
            "Exponent",
            keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, kPlus}, number("1")}),
            {"2", "3", "＋", "1"},
            {1}},
        LeftSideCase{"OneNumber", number("12.5"), {"12.5"}, {}}),
    [](const ::testing::TestParamInfo<LeftSideCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(Form2CommitTest, RightSideStartsAtItsPlaceWithSmallExponentCells) {
  press(keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, kPlus}, number("1")}));
  click("Command2");

  EXPECT_EQ(side_cells("R_keisu"), QStringList({"2", "3", "＋", "1"}));
  EXPECT_EQ(left_twips(&cell("R_keisu", 0)), 3000);
  EXPECT_EQ(top_twips(&cell("R_keisu", 0)), 360);
  expect_row("R_keisu", 4);
  EXPECT_EQ(points("R_keisu", 0), 12);
  EXPECT_EQ(points("R_keisu", 1), 8);
  EXPECT_EQ(points("R_keisu", 2), 12);
  EXPECT_EQ(points("R_keisu", 3), 12);
  EXPECT_LT(width_twips(&cell("R_keisu", 1)), width_twips(&cell("R_keisu", 0)));
  // The keypad is cleared for the other side.
  EXPECT_TRUE(term(1).text().isEmpty());
  EXPECT_EQ(record().buffer.term_count, 1);
}

TEST_F(Form2CommitTest, EmptyRightSideIsOneEmptyCell) {
  form2();
  click("Command2");
  EXPECT_TRUE(cell("R_keisu", 0).text().isEmpty());
  EXPECT_FALSE(cell("R_keisu", 1).isHidden());
  EXPECT_EQ(record().right.term_count, 1);
  EXPECT_EQ(record().right.term_value[1], 0);
}

TEST_F(Form2CommitTest, SnapshotsTakeTheBufferAndTheLastDivisorEndsItsDenominator) {
  // 6÷2÷3: the second division continues the denominator of the first, in cell 1.
  press(keys({number("6"), {kDivide}, number("2"), {kDivide}, number("3")}));
  click("Command2");
  const Module1& r = record();
  EXPECT_EQ(r.right.term_count, 3);
  EXPECT_EQ(r.right.term_value[1], 6);
  EXPECT_EQ(r.right.term_value[2], 2);
  EXPECT_EQ(r.right.term_value[3], 3);
  EXPECT_EQ(r.right.term_op[1], kOpDivide);
  EXPECT_EQ(r.right.term_op[2], kOpDivide);
  EXPECT_EQ(r.right.term_op[3], kOpNone);
  EXPECT_EQ(r.frac_num_first[1], 1);
  EXPECT_EQ(r.frac_num_last[1], 1);
  EXPECT_EQ(r.frac_den_first[1], 1);
  EXPECT_EQ(r.frac_den_last[1], 1);
  EXPECT_EQ(side_cells("R_keisu"), QStringList({"6/", "2・3"}));

  // The left side sin(a)＋2÷4: groups and the variable link travel too, and its last divisor
  // completes no record: the division key wrote where its denominator starts, the right side's
  // end of record 1 stays.
  press(
      keys({{kSin}, {variable("a", 0, 2)}, {kClose, kPlus}, number("2"), {kDivide}, number("4")}));
  click("Command3");
  EXPECT_EQ(r.left.term_count, 3);
  EXPECT_EQ(r.left.term_var[1], 1);
  EXPECT_EQ(r.left.term_value[1], 2);
  EXPECT_EQ(r.left.term_op[1], kOpAdd);
  EXPECT_EQ(r.left.term_op[2], kOpDivide);
  EXPECT_EQ(r.left.term_value[3], 4);
  EXPECT_EQ(r.left.group_count, 1);
  EXPECT_EQ(r.left.group_func[1], kFnSin);
  EXPECT_EQ(r.left.group_first[1], 1);
  EXPECT_EQ(r.left.group_last[1], 1);
  EXPECT_EQ(r.frac_den_first[1], 3);
  EXPECT_EQ(r.frac_den_last[1], 1);
}

// Three history lines per posted equation: a rule, the equation, the variables.
TEST_F(Form2CommitTest, PostedEquationNamesItsVariables) {
  const std::array<std::pair<const char*, float>, 3> variables = {
      {{"a", 1}, {"b", 2.5F}, {"y", 0}}};
  for (int v = 0; v < 3; ++v) {
    form2().show_variable_key_name(v, variables[v].first);
    record().var_value[v] = variables[v].second;
  }
  press(variable("y", 2, 0));
  click("Command3");
  press(keys({number("2"),
              {kTimes, kSin},
              number("3"),
              {kPlus},
              number("4"),
              {kClose, kDivide},
              number("5")}));
  click("Command2");

  EXPECT_EQ(history(), QStringList({"----------", "y=2・sin(3＋4)/5", "(a=1/b=2.5/y=0)"}));
  for (int v = 0; v < kVarSlots; ++v) {
    const auto& button = element<QPushButton>(form1(), "hensu", v);
    EXPECT_EQ(button.isHidden(), v >= 3) << "hensu(" << v << ")";
    if (v < 3) {
      EXPECT_EQ(button.text(), variables[v].first);
    }
  }
  EXPECT_TRUE(form1().isVisible());
}

struct HistoryCase {
  const char* name;
  Keys left;  // empty: the left side is not committed before the right
  Keys right;
  bool left_after_right = false;  // "左辺" pressed once more after the right side
  QStringList lines;
};

void PrintTo(const HistoryCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2HistoryLinesTest : public Form2CommitTest,
                              public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(Form2HistoryLinesTest, ThreeLinesPerEquation) {
  const HistoryCase& c = GetParam();
  form2();
  if (!c.left.empty()) {
    press(c.left);
    click("Command3");
  }
  if (!c.right.empty()) {
    press(c.right);
    click("Command2");
  }
  if (c.left_after_right) click("Command3");
  EXPECT_EQ(history(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Equations, Form2HistoryLinesTest,
    ::testing::Values(
        HistoryCase{"NoVariables", number("1"), number("2"), false, {"----------", "1=2", "()"}},
        HistoryCase{"Power",
                    number("8"),
                    keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}}),
                    false,
                    {"----------", "8=2^(3)", "()"}},
        HistoryCase{"DivisionsAsKeyed",
                    number("1"),
                    keys({number("6"), {kDivide}, number("2"), {kDivide}, number("3")}),
                    false,
                    {"----------", "1=6/2/3", "()"}},
        // An expression starting with an operator has no first term: "左辺" enters the mode and
        // posts at once, with no right side yet.
        HistoryCase{"SolvedForWithoutRightSide",
                    keys({{kPlus}, number("2")}),
                    {},
                    false,
                    {"----------", "解=", "()"}},
        HistoryCase{
            "SolvedForAfterRightSide", {}, number("7"), true, {"----------", "解=7", "()"}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

TEST_F(Form2CommitTest, EmptyLeftSideEntersTheModeAndKeepsTheExpression) {
  press(keys({{kPlus}, number("2")}));
  click("Command3");
  EXPECT_EQ(record().left_fixed, kTrue);
  EXPECT_TRUE(mode_item().isChecked());
  EXPECT_EQ(cell("L_keisu", 0).text(), "求める値");
  // The expression stays on the keypad, to be committed as the right side.
  EXPECT_EQ(term(2).text(), "2");
  click("Command2");
  EXPECT_EQ(side_cells("R_keisu"), QStringList({"＋", "2"}));
  EXPECT_EQ(history().size(), 6);
  EXPECT_EQ(history()[4], "解=＋2");
}

TEST_F(Form2CommitTest, TakingBackEmptiesBothSides) {
  press(keys({number("1"), {kPlus}, number("2")}));
  click("Command3");
  press(keys({number("3"), {kDivide}, number("4")}));
  click("Command2");
  const QStringList posted = history();
  press(number("5"));  // a half-keyed term goes with the rest

  click("Command7");
  for (const char* side : {"L_keisu", "R_keisu"}) {
    EXPECT_TRUE(cell(side, 0).text().isEmpty()) << side;
    for (int i = 1; i < kCells; ++i) {
      EXPECT_TRUE(cell(side, i).text().isEmpty()) << side << ' ' << i;
      EXPECT_TRUE(cell(side, i).isHidden()) << side << ' ' << i;
    }
  }
  EXPECT_FALSE(control<QPushButton>(form1(), "Command3").isEnabled());
  EXPECT_TRUE(term(1).text().isEmpty());
  EXPECT_EQ(history(), posted);

  // The side texts start afresh.
  press(number("6"));
  click("Command3");
  press(number("7"));
  click("Command2");
  EXPECT_EQ(history().mid(posted.size()), QStringList({"----------", "6=7", "()"}));
}

TEST_F(Form2CommitTest, TakingBackInFixedModeKeepsThePlaceholder) {
  form2();
  mode_item().trigger();
  press(number("9"));
  click("Command2");
  click("Command7");
  EXPECT_EQ(cell("L_keisu", 0).text(), "求める値");
  EXPECT_FALSE(button("Command3").isEnabled());
  EXPECT_TRUE(button("Command2").isEnabled());
  EXPECT_TRUE(cell("R_keisu", 0).text().isEmpty());
  EXPECT_EQ(record().left_fixed, kTrue);
}

TEST_F(Form2CommitTest, ModeItemBringsTheCalculationWindowOnceTheRightSideIsIn) {
  form2();
  mode_item().trigger();
  EXPECT_FALSE(form1().isVisible());
  mode_item().trigger();  // and off again
  EXPECT_FALSE(mode_item().isChecked());
  EXPECT_TRUE(button("Command3").isEnabled());

  press(number("4"));
  click("Command2");
  EXPECT_FALSE(form1().isVisible());
  mode_item().trigger();
  EXPECT_TRUE(form1().isVisible());
  EXPECT_TRUE(mode_item().isChecked());
  EXPECT_TRUE(control<QAction>(form1(), "default").isChecked());
  // The menu item posts nothing.
  EXPECT_TRUE(history().isEmpty());
}

}  // namespace
}  // namespace zarukusu::testing
