// The variable substitution window: the expression as one line, and the new variable it makes.

#include <QLabel>
#include <cmath>

#include "platform/twips.h"
#include "windows/calculation/form1.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

// Slot 0 holds a = 1.5.
class Form4Test : public VariablesTest {
 protected:
  // Every test starts with a = 1.5 in slot 0, so var(0) expressions contain a variable and a new
  // variable goes to slot 1.
  void SetUp() override {
    VariablesTest::SetUp();
    name_slot(0, "a", 1.5f);
  }
  // Presses the keys on the assembly keypad, then its Command4 opens the substitution window;
  // returns null, having failed the case, when none opened.
  Form4* open(const Keys& expression) {
    press(expression);
    click("Command4");
    return form4();
  }
  // Label3 shows the expression written as one line.
  static QString written(const Form4& window) { return control<QLabel>(window, "Label3").text(); }
};

TEST_F(Form4Test, IsDesignedAndOpensOverTheAssemblyWindow) {
  Form4* window = open(number("2"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "Form4");
  EXPECT_EQ(window->windowTitle(), "変数置換");
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(window->size(), QSize(platform::twips_to_px(3375), platform::twips_to_px(1860)));
  EXPECT_EQ(window->pos() - form2().pos(),
            QPoint(platform::twips_to_px(1150), platform::twips_to_px(1200)));
  EXPECT_EQ(control<QLabel>(*window, "Label1").text(), "変数の名前");
  EXPECT_EQ(control<QLabel>(*window, "Label2").text(), "詳細");
  EXPECT_EQ(control<QPushButton>(*window, "Command1").text(), "OK");
  EXPECT_DOUBLE_EQ(control<QLabel>(*window, "Label3").font().pointSizeF(), 12);
}

TEST_F(Form4Test, WritesTheExpressionInOneLine) {
  const struct {
    Keys keys;
    const char* written;
  } cases[] = {
      {keys({var(0), {kTimes}, number("2")}), "a・2"},
      {keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}, {kPlus}, number("1")}),
       "2^(3)＋1"},
      {keys({{kSin}, var(0), {kClose}, {kDivide}, number("4")}), "sin(a)/4"},
      {keys({number("5"), {kMinus}}), "5－"},
  };
  // The cases show "・" for times, "^(…)" for a power, full-width plus and minus, and an unfinished
  // expression such as "5－" written as it stands.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    Form4* window = open(c.keys);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(written(*window), QString::fromUtf8(c.written));
    window->close();
    click("Command1");
  }
}

// 2 × 3 is stored as the plain value 6: no expression flag, no terms, and the detail already in
// slot 1 kept, while the count goes from 1 to 2.
TEST_F(Form4Test, ExpressionWithoutVariablesGivesAPlainValue) {
  record().var_detail[1] = "kept";
  Form4* window = open(keys({number("2"), {kTimes}, number("3")}));
  ASSERT_NE(window, nullptr);
  type(box(*window, "Text1"), "w");
  click(*window, "Command1");
  EXPECT_EQ(windows().form4(), nullptr);
  EXPECT_EQ(key(1).text(), "w");
  EXPECT_EQ(record().var_value[1], 6);
  EXPECT_EQ(record().var_count, 2);
  EXPECT_EQ(record().var_is_expr[1], kFalse);
  EXPECT_EQ(record().var_detail[1], "kept");
  EXPECT_EQ(record().var_expr[1].term_count, 0);
}

// √(a)·2 = √1.5 × 2. Terms are indexed from 1. Term 1 carries a's value 1.5, the multiply and var
// 1 for a in slot 0, while the plain 2 has var 0. Group 1 applies sqrt to terms 1 through 1.
TEST_F(Form4Test, ExpressionWithAVariableIsStoredWithTheVariable) {
  Form4* window = open(keys({{kSqrt}, var(0), {kClose}, {kTimes}, number("2")}));
  ASSERT_NE(window, nullptr);
  type(box(*window, "Text1"), "d");
  click(*window, "Command1");
  const Module1& r = record();
  EXPECT_EQ(key(1).text(), "d");
  EXPECT_FLOAT_EQ(r.var_value[1], static_cast<float>(std::sqrt(1.5) * 2));
  EXPECT_EQ(r.var_is_expr[1], kTrue);
  EXPECT_EQ(r.var_detail[1], "√(a)・2");
  EXPECT_EQ(r.var_expr[1].term_count, 2);
  EXPECT_EQ(r.var_expr[1].term_value[1], 1.5f);
  EXPECT_EQ(r.var_expr[1].term_op[1], kOpMultiply);
  EXPECT_EQ(r.var_expr[1].term_var[1], 1);
  EXPECT_EQ(r.var_expr[1].term_value[2], 2);
  EXPECT_EQ(r.var_expr[1].term_op[2], kOpNone);
  EXPECT_EQ(r.var_expr[1].term_var[2], 0);
  EXPECT_EQ(r.var_expr[1].group_count, 1);
  EXPECT_EQ(r.var_expr[1].group_func[1], kFnSqrt);
  EXPECT_EQ(r.var_expr[1].group_first[1], 1);
  EXPECT_EQ(r.var_expr[1].group_last[1], 1);
  EXPECT_EQ(r.var_count, 2);
}

TEST_F(Form4Test, EnterInTheNameActsAsOk) {
  Form4* window = open(keys({var(0), {kTimes}, number("2")}));
  ASSERT_NE(window, nullptr);
  type(box(*window, "Text1"), "d");
  press_enter(box(*window, "Text1"));
  EXPECT_EQ(windows().form4(), nullptr);
  EXPECT_EQ(key(1).text(), "d");
  EXPECT_EQ(record().var_value[1], 3);
  EXPECT_EQ(record().var_is_expr[1], kTrue);
}

// An empty name closes the window without writing, so slot 1 stays free and the next window with 4
// takes it.
TEST_F(Form4Test, EmptyNameLeavesTheSlotFree) {
  Form4* window = open(keys({number("2"), {kTimes}, number("3")}));
  ASSERT_NE(window, nullptr);
  click(*window, "Command1");
  EXPECT_EQ(windows().form4(), nullptr);
  EXPECT_TRUE(key(1).text().isEmpty());
  EXPECT_EQ(record().var_count, 1);
  // The next variable takes the slot.
  click("Command1");
  window = open(number("4"));
  ASSERT_NE(window, nullptr);
  type(box(*window, "Text1"), "f");
  click(*window, "Command1");
  EXPECT_EQ(key(1).text(), "f");
  EXPECT_EQ(record().var_value[1], 4);
}

// The stored value is the one from opening, a·2 = 3, even after the keys grow to a·2+1 and an
// evaluation gives 4. The terms come from the expression at closing (3), while the detail keeps
// the line written at opening.
TEST_F(Form4Test, StoresTheValueItOpenedWithAndTheExpressionItClosesWith) {
  Form4* window = open(keys({var(0), {kTimes}, number("2")}));
  ASSERT_NE(window, nullptr);
  // The keypad stays usable: the expression grows, and another evaluation runs.
  press(keys({{kPlus}, number("1")}));
  form2().Command6_Click();
  EXPECT_FLOAT_EQ(record().calc_result, 4);
  type(box(*window, "Text1"), "d");
  click(*window, "Command1");
  EXPECT_EQ(record().var_value[1], 3);
  EXPECT_EQ(record().var_expr[1].term_count, 3);
  EXPECT_EQ(record().var_detail[1], "a・2") << "the line written at opening";
}

// Stale flags and terms in a freed slot are overwritten when a plain number is stored there.
TEST_F(Form4Test, ReplacesAnExpressionLeftInAFreedSlot) {
  record().var_is_expr[1] = kTrue;
  record().var_expr[1].term_count = 2;
  Form4* window = open(number("9"));
  ASSERT_NE(window, nullptr);
  type(box(*window, "Text1"), "n");
  click(*window, "Command1");
  EXPECT_EQ(record().var_is_expr[1], kFalse);
  EXPECT_EQ(record().var_value[1], 9);
}

TEST_F(Form4Test, OkIsRefusedWhenTheSlotsFilledUpWhileItWasOpen) {
  Form4* window = open(number("9"));
  ASSERT_NE(window, nullptr);
  // Fills slots 1 to kVarSlots−1 with names 'b' onward while the window is open; slot 12 gets 'b'
  // + 11 = 'm'.
  for (int v = 1; v < kVarSlots; ++v) name_slot(v, QString(QChar('b' + v - 1)), 1);
  type(box(*window, "Text1"), "n");
  click(*window, "Command1");
  const std::vector<ShownMessage> refusal = {{"エラー", "変数はこれ以上定義できません"}};
  EXPECT_EQ(messages, refusal);
  EXPECT_EQ(windows().form4(), window);
  EXPECT_EQ(key(12).text(), "m");
  EXPECT_EQ(record().var_count, kVarSlots);
}

// A second Command4 with no new keys replaces the first window. Only one Form4 stays a child of
// the assembly window, showing the whole expression 2・5, its value 10, and an empty name.
TEST_F(Form4Test, VariableButtonAgainOpensAFreshWindow) {
  Form4* first = open(number("2"));
  ASSERT_NE(first, nullptr);
  type(box(*first, "Text1"), "typed");
  press(keys({{kTimes}, number("5")}));
  Form4* second = open({});
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(written(*second), "2・5");
  EXPECT_TRUE(box(*second, "Text1").text().isEmpty());
  EXPECT_FLOAT_EQ(second->value(), 10);
  EXPECT_EQ(program().form2().findChildren<Form4*>().size(), 1);
}

}  // namespace
}  // namespace zarukusu::testing
