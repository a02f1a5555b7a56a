// Computing the unknown with "算出" and Enter, the right side in the left-side-fixed mode, and
// the lines Enter adds to the history.

#include <QAction>
#include <QTest>
#include <cmath>

#include "windows/assembly/form2.h"
#include "windows/calculation/calculation_test.h"
#include "windows/program.h"

namespace zarukusu {
namespace {

constexpr float kHuge = 1e30f;

class Form1ComputeTest : public testing::CalculationTest {
 protected:
  // a = b + c × 2, which holds for a = 10, b = 4, c = 3.
  void set_up_sum(float a, float b, float c) {
    define(0, "a", a);
    define(1, "b", b);
    define(2, "c", c);
    set_equation("a", "b + c * 2");
  }
  void switch_left_side_fixed() { control<QAction>(form1(), "default").trigger(); }
};

TEST_F(Form1ComputeTest, SolvesForEachVariableInTurn) {
  struct Case {
    int unknown;
    float a, b, c;
    const char* answer;
  };
  for (const Case& c : {Case{0, 0, 4, 3, "10"}, Case{1, 10, 0, 3, "4"}, Case{2, 10, 4, 0, "3"},
                        Case{2, 10, 4.5f, 0, "2.75"}, Case{1, -1, 0, 0.5f, "-2"}}) {
    SCOPED_TRACE(c.unknown);
    set_up_sum(c.a, c.b, c.c);
    offer_unknown(c.unknown);
    click("Command2");
    EXPECT_EQ(answer(), c.answer);
  }
  EXPECT_TRUE(take_messages().isEmpty());
  EXPECT_TRUE(history().isEmpty());
}

TEST_F(Form1ComputeTest, EnterAddsTheLineOfTheNormalModeWithTheNewAnswer) {
  define(0, "a", 10);
  define(1, "b", 0);
  define(2, "c", 0);
  set_equation("a", "b + c");
  offer_unknown(2);
  enter_value(1, "3");
  EXPECT_EQ(answer(), "7");
  enter_value(1, "2.5");
  EXPECT_EQ(answer(), "7.5");
  EXPECT_EQ(history(), (QStringList{"b=3→c=7", "b=2.5→c=7.5"}));
}

TEST_F(Form1ComputeTest, StoredValueOfTheUnknownIsShownUntilTheRightButtonClearsIt) {
  set_up_sum(10, 4, 5);
  offer_unknown(2);
  click("Command2");
  EXPECT_EQ(answer(), "5");
  right_click("Command1");
  click("Command2");
  EXPECT_EQ(answer(), "3");
}

TEST_F(Form1ComputeTest, UnknownOnNeitherSideLeavesTheAnswerAsItWas) {
  set_up_sum(0, 4, 3);
  define(3, "z", 0);
  offer_unknown(0);
  click("Command2");
  EXPECT_EQ(answer(), "10");

  offer_unknown(3);
  click("Command2");
  EXPECT_EQ(answer(), "10");
  // The line does not give the older answer in view as z's.
  enter_value(1, "5");
  EXPECT_EQ(answer(), "10");
  EXPECT_EQ(history(), QStringList{"b=5→z=計算できません"});
  EXPECT_TRUE(take_messages().isEmpty());
}

TEST_F(Form1ComputeTest, ResultThatIsNotANumberShowsThatTheComputationFailed) {
  struct Case {
    const char* left;
    const char* right;
    float c;
  };
  // The side without the unknown overflows; the solve itself overflows.
  for (const Case& c : {Case{"x", "b * c", kHuge}, Case{"x * c", "b", 1 / kHuge}}) {
    SCOPED_TRACE(c.left);
    define(0, "x", 0);
    define(1, "b", kHuge);
    define(2, "c", c.c);
    set_equation(c.left, c.right);
    offer_unknown(0);
    click("Command2");
    EXPECT_EQ(answer(), "計算できません");
    EXPECT_EQ(take_messages(), QStringList{"エラー: 値が大きすぎて計算できません"});
  }

  // Enter writes the failure into the history line.
  enter_value(1, "2e30");
  EXPECT_EQ(answer(), "計算できません");
  EXPECT_EQ(history(), QStringList{"b=2E+30→x=計算できません"});
}

TEST_F(Form1ComputeTest, DependentVariableWithoutAValueShowsSoAndKeepsIt) {
  define(0, "a", 2);
  define_dependent(1, "d", "a * a");
  define(2, "x", 0);
  set_equation("x", "d + 1");
  offer_unknown(2);
  enter_value(0, "1e20");
  EXPECT_EQ(take_messages(),
            (QStringList{"エラー: 値が大きすぎて計算できません", "エラー: 不正な値が現れました"}));
  EXPECT_EQ(answer(), "計算できません");

  choose(1);
  EXPECT_EQ(text1().text(), "計算できません");
  // Leaving the box does not turn the failure into a value.
  choose(0);
  EXPECT_TRUE(std::isnan(record().var_value[1]));
  EXPECT_TRUE(take_messages().isEmpty());

  enter_value(0, "3");
  EXPECT_EQ(record().var_value[1], 9);
  EXPECT_EQ(answer(), "10");
  EXPECT_EQ(history().back(), "a=3→x=10");
}

TEST_F(Form1ComputeTest, LeftSideFixedModeEvaluatesTheRightSide) {
  define(0, "b", 2);
  set_equation("", "b * 3 + 1");
  switch_left_side_fixed();
  click("Command1");
  EXPECT_EQ(answer(), "7");
  EXPECT_EQ(button("Command1").text(), "右辺");
  EXPECT_FALSE(button("Command2").isEnabled());

  enter_value(0, "2");
  enter_value(0, "3");
  EXPECT_EQ(answer(), "10");
  EXPECT_EQ(history(), (QStringList{"b=2→7", "b=3→10"}));

  // Right button: the offered unknown (the last variable) is cleared in this mode too.
  right_click("Command1");
  EXPECT_EQ(record().var_value[0], 0);

  define(1, "c", kHuge);
  record().var_value[0] = kHuge;
  set_equation("", "b * c");
  click("Command1");
  EXPECT_EQ(answer(), "計算できません");
}

TEST_F(Form1ComputeTest, ButtonsAddNoHistoryLine) {
  set_up_sum(0, 4, 3);
  offer_unknown(0);
  click("Command2");
  switch_left_side_fixed();
  click("Command1");
  EXPECT_EQ(answer(), "10");
  EXPECT_TRUE(history().isEmpty());
}

// The computations evaluate the sides and the dependent variables in the assembly buffer, where
// the assembly window may be half-way through an expression: they give it back as they found it.
TEST_F(Form1ComputeTest, ComputingLeavesTheExpressionBeingAssembledAsItWas) {
  set_up_sum(0, 4, 3);
  define_dependent(3, "d", "b * 2");
  Form2& keys = program().form2();
  keys.show();
  // "(1＋2": two terms, a group still open.
  for (const char* key : {"func(7)", "command(1)", "para(3)", "command(2)"}) {
    QTest::mouseClick(&control<QPushButton>(keys, key), Qt::LeftButton);
  }
  const Module1 assembling = record();
  auto expect_buffer_kept = [&](const char* after) {
    SCOPED_TRACE(after);
    const Module1& now = record();
    EXPECT_EQ(now.buffer.term_count, assembling.buffer.term_count);
    EXPECT_EQ(now.buffer.term_value, assembling.buffer.term_value);
    EXPECT_EQ(now.buffer.term_op, assembling.buffer.term_op);
    EXPECT_EQ(now.buffer.term_var, assembling.buffer.term_var);
    EXPECT_EQ(now.buffer.group_count, assembling.buffer.group_count);
    EXPECT_EQ(now.buffer.group_func, assembling.buffer.group_func);
    EXPECT_EQ(now.buffer.group_first, assembling.buffer.group_first);
    EXPECT_EQ(now.buffer.group_last, assembling.buffer.group_last);
  };

  offer_unknown(0);
  click("Command2");
  EXPECT_EQ(answer(), "10");
  expect_buffer_kept("solving");
  enter_value(1, "5");  // recomputes d, solves again
  EXPECT_EQ(answer(), "11");
  expect_buffer_kept("a new value");
  switch_left_side_fixed();
  click("Command1");
  EXPECT_EQ(answer(), "11");
  expect_buffer_kept("the right side alone");

  // The assembly window goes on where it was.
  QTest::mouseClick(&control<QPushButton>(keys, "func(8)"), Qt::LeftButton);
  EXPECT_EQ(record().buffer.group_count, 1);
  EXPECT_EQ(record().buffer.group_first[1], 1);
  EXPECT_EQ(record().buffer.group_last[1], 2);
}

}  // namespace
}  // namespace zarukusu
