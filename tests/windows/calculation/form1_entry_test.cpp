// Choosing a variable, typing its value, the value reaching the variables and the equation, and
// choosing the unknown.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>

#include "windows/calculation/calculation_test.h"

namespace zarukusu {
namespace {

class Form1EntryTest : public testing::CalculationTest {
 protected:
  QPushButton& variable_button(int slot) { return element<QPushButton>(form1(), "hensu", slot); }
};

TEST_F(Form1EntryTest, ChoosingAVariableShowsItsNameDetailAndValueReadyToBeTyped) {
  define(0, "a", 10, "長さ");
  define(1, "b", 2.5f);
  struct Case {
    int slot;
    const char* name;
    const char* detail;
    const char* value;
  };
  for (const Case& c : {Case{1, "b＝", "", "2.5"}, Case{0, "a＝", "長さ", "10"}}) {
    SCOPED_TRACE(c.name);
    choose(c.slot);
    EXPECT_EQ(label("Label4").text(), c.name);
    EXPECT_EQ(label("Label5").text(), c.detail);
    EXPECT_EQ(text1().text(), c.value);
    EXPECT_EQ(text1().selectedText(), c.value);
    EXPECT_EQ(QApplication::focusWidget(), &text1());
  }
  // Typing replaces the whole value.
  QTest::keyClicks(&text1(), "7");
  EXPECT_EQ(text1().text(), "7");
}

TEST_F(Form1EntryTest, DependentVariableCannotBeTyped) {
  define(0, "a", 3);
  define_dependent(1, "d", "2 * a");
  choose(1);
  EXPECT_TRUE(text1().isReadOnly());
  EXPECT_EQ(text1().text(), "6");
  QTest::keyClicks(&text1(), "9");
  EXPECT_EQ(text1().text(), "6");

  choose(0);
  EXPECT_FALSE(text1().isReadOnly());
}

TEST_F(Form1EntryTest, DownArrowMovesTheFocusToTheFirstVariableButtonWhenItIsShown) {
  define(0, "a", 1);
  define(1, "b", 2);
  choose(1);
  QTest::keyClick(&text1(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), &variable_button(0));

  variable_button(0).hide();
  choose(1);
  QTest::keyClick(&text1(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), &text1());
}

TEST_F(Form1EntryTest, Command1DoesNothingBeforeAnyVariableButtonIsShown) {
  click("Command1");
  right_click("Command1");
  EXPECT_EQ(button("Command1").text(), "変数選択");
  EXPECT_FALSE(button("Command2").isEnabled());
}

TEST_F(Form1EntryTest, Command1StepsThroughTheShownVariablesAndEnablesComputing) {
  define(0, "a", 1);
  define(1, "b", 2);
  define(2, "c", 3);
  const QStringList expected = {"a", "b", "c", "a", "b"};
  for (const QString& name : expected) {
    click("Command1");
    EXPECT_EQ(button("Command1").text(), name);
    EXPECT_TRUE(button("Command2").isEnabled());
  }
}

// b erased in the middle leaves a gap: the offer steps over it to c, and what is computed, and
// what the right button clears, is the variable the button shows.
TEST_F(Form1EntryTest, AGapAmongTheVariablesIsSteppedOverAndTheShownOneIsTheUnknown) {
  define(0, "a", 0);
  define(1, "b", 0);
  define(2, "c", 5);
  set_equation("a", "c * 2");
  program().session().post_button(1, {});  // hidden
  form1().show_variable_buttons();

  const QStringList expected = {"a", "c", "a"};
  for (const QString& name : expected) {
    click("Command1");
    EXPECT_EQ(button("Command1").text(), name);
  }
  // a is offered (the next offer is c): a = c × 2 is computed for a, not for c.
  click("Command2");
  EXPECT_EQ(answer(), "10");
  EXPECT_EQ(record().var_value[2], 5);

  click("Command1");  // c
  right_click("Command1");
  EXPECT_EQ(record().var_value[2], 0);
  EXPECT_EQ(record().var_value[0], 0);
}

TEST_F(Form1EntryTest, TheNextOfferIsFixedAtTheClickNotMovedByAVariableAddedLater) {
  define(0, "a", 1);
  define(1, "b", 2);
  define(2, "c", 3);
  for (const char* name : {"a", "b", "c"}) {
    click("Command1");
    EXPECT_EQ(button("Command1").text(), name);
  }
  // After c the round began again at a; a variable added since does not come in between.
  define(3, "d", 4);
  click("Command1");
  EXPECT_EQ(button("Command1").text(), "a");
  click("Command1");
  EXPECT_EQ(button("Command1").text(), "b");
}

TEST_F(Form1EntryTest, RightButtonOnCommand1ClearsTheOfferedUnknownOnly) {
  define(0, "a", 1);
  define(1, "b", 2);
  define(2, "c", 3);
  click("Command1");  // offers a
  QTest::mouseClick(&button("Command1"), Qt::MiddleButton);
  EXPECT_EQ(record().var_value[0], 1);
  right_click("Command1");
  EXPECT_EQ(record().var_value[0], 0);
  EXPECT_EQ(record().var_value[1], 2);

  // After a full round the next click starts again at a, and the unknown offered is the last
  // variable.
  click("Command1");
  click("Command1");
  EXPECT_EQ(button("Command1").text(), "c");
  right_click("Command1");
  EXPECT_EQ(record().var_value[2], 0);
  EXPECT_EQ(record().var_value[1], 2);
  EXPECT_EQ(button("Command1").text(), "c");
}

TEST_F(Form1EntryTest, NewValueReachesEveryTermLinkedToTheVariable) {
  define(0, "a", 1);
  define(1, "b", 2);
  set_equation("a + b", "b * 2 + b");
  choose(1);
  type("7");
  click(variable_button(0));  // the focus leaves Text1

  EXPECT_EQ(record().var_value[1], 7);
  EXPECT_EQ(record().left.term_value[1], 1);
  EXPECT_EQ(record().left.term_value[2], 7);
  EXPECT_EQ(record().right.term_value[1], 7);
  EXPECT_EQ(record().right.term_value[2], 2);
  EXPECT_EQ(record().right.term_value[3], 7);
  EXPECT_TRUE(history().isEmpty());
}

TEST_F(Form1EntryTest, CommitOfTheValueAlreadyStoredChangesNothing) {
  define(0, "a", 3);
  define_dependent(1, "d", "2 * a");
  set_equation("d", "a + 1");
  // Marks that only a recomputation or a store into the equation would overwrite.
  record().var_value[1] = 99;
  record().right.term_value[1] = 42;

  for (const char* same : {"3", "3.0", "3abc"}) {
    SCOPED_TRACE(same);
    choose(0);
    type(same);
    click(variable_button(1));
    EXPECT_EQ(record().var_value[0], 3);
    EXPECT_EQ(record().var_value[1], 99);
    EXPECT_EQ(record().right.term_value[1], 42);
    EXPECT_EQ(record().left.term_value[1], 6);
  }

  choose(0);
  type("4");
  click(variable_button(1));
  EXPECT_EQ(record().var_value[1], 8);
  EXPECT_EQ(record().left.term_value[1], 8);
  EXPECT_EQ(record().right.term_value[1], 4);
}

TEST_F(Form1EntryTest, DependentVariablesFollowTheTypedValueInSlotOrder) {
  define(0, "a", 1);
  define_dependent(1, "d", "2 * a");  // 2
  define_dependent(2, "e", "d + 1");  // 3, with d's value 2 in its expression
  set_equation("e", "d + a");

  choose(0);
  type("5");
  click(variable_button(1));
  EXPECT_EQ(record().var_value[1], 10);
  EXPECT_EQ(record().right.term_value[1], 10);
  EXPECT_EQ(record().right.term_value[2], 5);
  // e refers to d, not to a: its expression keeps d's old value.
  EXPECT_EQ(record().var_value[2], 3);
  EXPECT_EQ(record().left.term_value[1], 3);
  EXPECT_EQ(text1().text(), "10");
  EXPECT_TRUE(text1().isReadOnly());
}

TEST_F(Form1EntryTest, TypedTextCountsWithTheNumberItStartsWith) {
  define(0, "a", 5);
  define(1, "b", 2);
  // Before any variable button is clicked, the box belongs to variable 0.
  text1().setFocus();
  type("8");
  click(variable_button(1));
  EXPECT_EQ(record().var_value[0], 8);

  struct Case {
    const char* typed;
    float value;
  };
  for (const Case& c : {Case{"abc", 0}, Case{"3.5xyz", 3.5f}, Case{"-2e3", -2000}, Case{"", 0},
                        Case{".25", 0.25f}}) {
    SCOPED_TRACE(c.typed);
    record().var_value[1] = 1;
    choose(1);
    type(c.typed);
    click(variable_button(0));
    EXPECT_EQ(record().var_value[1], c.value);
  }
  EXPECT_TRUE(take_messages().isEmpty());
}

TEST_F(Form1EntryTest, ValueBeyondTheFloatRangeIsRefusedAndTheOldValueComesBack) {
  define(0, "a", 5);
  set_equation("a", "2");
  for (const char* typed : {"1e39", "-4e38"}) {
    SCOPED_TRACE(typed);
    choose(0);
    type(typed);
    press_enter();
    EXPECT_EQ(take_messages(), QStringList{"エラー: オーバーフロー？"});
    EXPECT_EQ(text1().text(), "5");
    EXPECT_EQ(record().var_value[0], 5);
    EXPECT_EQ(record().left.term_value[1], 5);
  }
  EXPECT_TRUE(history().isEmpty());
}

TEST_F(Form1EntryTest, EnterReachesTheBoxUntilAVariableIsChosen) {
  define(0, "a", 1);
  QSignalSpy returned(&text1(), &QLineEdit::returnPressed);
  text1().setFocus();
  type("3");
  press_enter();
  EXPECT_EQ(returned.count(), 1);
  EXPECT_TRUE(history().isEmpty());
  EXPECT_EQ(answer(), "Answer");

  choose(0);
  type("4");
  press_enter();
  EXPECT_EQ(returned.count(), 1);
  EXPECT_EQ(history().size(), 1);
  EXPECT_EQ(record().var_value[0], 4);
}

TEST_F(Form1EntryTest, EnterSelectsTheValueAgainUnlessThePpPanelIsShown) {
  define(0, "a", 0);
  define(1, "b", 3);
  set_equation("a", "b + 1");
  choose(1);
  type("4");
  press_enter();
  EXPECT_EQ(QApplication::focusWidget(), &text1());
  EXPECT_EQ(text1().selectedText(), "4");

  control<QAction>(form1(), "pp").trigger();  // the PP panel
  ASSERT_TRUE(control<QGroupBox>(form1(), "Frame2").isVisible());
  button("Command11").setFocus();
  type("5");
  press_enter();
  EXPECT_EQ(record().var_value[1], 5);
  EXPECT_EQ(QApplication::focusWidget(), &button("Command11"));
}

TEST_F(Form1EntryTest, ValueBeingTypedIsCommittedBeforeTheComputeButtonComputes) {
  define(0, "a", 10);
  define(1, "b", 0);
  define(2, "c", 3);
  set_equation("a", "b + c * 2");
  offer_unknown(1);
  choose(2);
  type("4");
  click("Command2");
  EXPECT_EQ(record().var_value[2], 4);
  EXPECT_EQ(answer(), "2");
  EXPECT_TRUE(history().isEmpty());
}

}  // namespace
}  // namespace zarukusu
