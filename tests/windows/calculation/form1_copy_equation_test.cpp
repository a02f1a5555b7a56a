// "式をコピー": the equation on display in one line, as the history and the variable
// substitution window write an expression; in the left-side-fixed mode the right side alone.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"

namespace zarukusu {
namespace {

using testing::Keys;
using testing::keys;
using testing::number;

const QString kUntouched = QStringLiteral("(nothing copied)");

class Form1CopyEquationTest : public testing::AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    QGuiApplication::clipboard()->setText(kUntouched);
  }
  Form1& form1() { return program().form1(); }
  QAction& item() { return control<QAction>(form1(), "copyequation"); }
  // The item chosen from its menu as a person does: the menu is opened first.
  QString copy_equation() {
    QGuiApplication::clipboard()->setText(kUntouched);
    auto& menu = control<QMenu>(form1(), "menu");
    Q_EMIT menu.aboutToShow();
    item().trigger();
    return QGuiApplication::clipboard()->text();
  }
  void commit(const Keys& left, const Keys& right) {
    press(left);
    click("Command3");
    press(right);
    click("Command2");
  }
  void click_fraction_key() { testing::click(control<QPushButton>(form1(), "Command3")); }
  QString equation_history_line() {
    const QStringList lines = testing::lines_of(control<QListWidget>(form1(), "List2"));
    return lines.size() >= 2 ? lines.at(lines.size() - 2) : QString();
  }
};

TEST_F(Form1CopyEquationTest, CopiesTheEquationAsTheHistoryWritesIt) {
  const struct {
    const char* what;
    Keys left;
    Keys right;
    const char* line;
  } cases[] = {
      {"energy",
       {testing::variable("E", 0, 0)},
       keys({{testing::variable("m", 1, 2)},
             {testing::kTimes},
             {testing::variable("v", 2, 3)},
             {testing::kPowerStart},
             number("2"),
             {testing::kPowerEnd, testing::kDivide},
             number("2")}),
       "E=m・v^(2)/2"},
      {"power at the end", number("8"),
       keys({number("2"), {testing::kPowerStart}, number("3"), {testing::kPowerEnd}}), "8=2^(3)"},
      {"function and sum",
       {testing::variable("y", 0, 0)},
       keys({number("2"),
             {testing::kTimes, testing::kSin},
             number("3"),
             {testing::kPlus},
             number("4"),
             {testing::kClose, testing::kDivide},
             number("5")}),
       "y=2・sin(3＋4)/5"},
      {"divisions as keyed", number("1"),
       keys({number("6"), {testing::kDivide}, number("2"), {testing::kDivide}, number("3")}),
       "1=6/2/3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    commit(c.left, c.right);
    EXPECT_EQ(copy_equation(), QString::fromUtf8(c.line));
    EXPECT_EQ(equation_history_line(), QString::fromUtf8(c.line));
    // Stacked into fractions the equation is the same.
    click_fraction_key();
    EXPECT_EQ(copy_equation(), QString::fromUtf8(c.line));
    click("Command7");  // "戻す": the next case starts afresh
    EXPECT_FALSE(item().isEnabled());
  }
}

TEST_F(Form1CopyEquationTest, WithoutAnEquationNothingIsCopied) {
  form2();
  EXPECT_FALSE(item().isEnabled());
  EXPECT_EQ(copy_equation(), kUntouched);
  // One side alone is no equation yet.
  press(number("5"));
  click("Command2");
  EXPECT_FALSE(item().isEnabled());
  EXPECT_EQ(copy_equation(), kUntouched);
  press(number("7"));
  click("Command3");
  EXPECT_TRUE(item().isEnabled());
  EXPECT_EQ(copy_equation(), "7=5");
}

TEST_F(Form1CopyEquationTest, LeftSideFixedModeCopiesTheRightSideAlone) {
  // "左辺" on an empty expression enters the mode: the value sought has no right side yet.
  form2();
  click("Command3");
  ASSERT_EQ(program().record().left_fixed, kTrue);
  EXPECT_FALSE(item().isEnabled());
  EXPECT_EQ(copy_equation(), kUntouched);

  press(keys({number("2"), {testing::kTimes}, number("3"), {testing::kPlus}, number("1")}));
  click("Command2");
  EXPECT_TRUE(item().isEnabled());
  EXPECT_EQ(copy_equation(), "2・3＋1");

  // A whole equation copied in the mode, switched on after both sides were committed.
  click("Command7");
  form1().default_Click();
  ASSERT_EQ(program().record().left_fixed, kFalse);
  commit(number("9"), keys({number("4"), {testing::kPlus}, number("5")}));
  EXPECT_EQ(copy_equation(), "9=4＋5");
  form1().default_Click();
  ASSERT_EQ(program().record().left_fixed, kTrue);
  EXPECT_EQ(copy_equation(), "4＋5");
}

}  // namespace
}  // namespace zarukusu
