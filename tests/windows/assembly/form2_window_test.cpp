// The assembly window as designed: its controls, its menu, the rows made at load, and closing.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "platform/control_table.h"
#include "windows/assembly/assembly_test.h"

namespace zarukusu::testing {
namespace {

using platform::left_twips;
using platform::top_twips;
using platform::width_twips;

// All tests use AssemblyTest's window as it stands after load.
class Form2WindowTest : public AssemblyTest {};

// Equal minimum and maximum sizes plus a missing maximize hint fix the window's size. The
// "default" action starts checkable and unchecked, and must be listed in "menu1".
TEST_F(Form2WindowTest, IsAFixedMainWindowWithItsModeMenu) {
  Form2& window = form2();
  EXPECT_EQ(window.objectName(), "Form2");
  EXPECT_EQ(window.windowTitle(), "ザルクス＜組み立て部＞");
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());

  auto* menu = window.menuBar()->findChild<QMenu*>("menu1");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "モード");
  auto& item = control<QAction>(window, "default");
  EXPECT_EQ(item.text(), "左辺を固定");
  EXPECT_TRUE(item.isCheckable());
  EXPECT_FALSE(item.isChecked());
  EXPECT_TRUE(menu->actions().contains(&item));
}

// One expected button, looked up by objectName; frame names the parent widget that encloses it.
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* frame;  // objectName of the enclosing widget
  bool enabled;
  bool visible;
};

// The rows sample each frame. Command6 is the only button expected to be invisible, and Command5,
// Command7 and Command4 start disabled.
TEST_F(Form2WindowTest, ButtonsHaveTheirCaptionsFramesAndStates) {
  const ButtonRow rows[] = {
      {"Command5", "一つ戻る", "client", false, true},
      {"Command1", "式を消す", "client", true, true},
      {"Command7", "戻す", "client", false, true},
      {"Command3", "左辺", "client", true, true},
      {"Command2", "右辺", "client", true, true},
      {"Command4", "変数", "client", false, true},
      {"Command6", "計算コマンド", "client", true, false},
      {"para(1)", "×", "Frame1", true, true},
      {"para(2)", "÷", "Frame1", true, true},
      {"para(3)", "＋", "Frame1", true, true},
      {"para(4)", "－", "Frame1", true, true},
      {"para(5)", "乗開始(", "Frame1", true, true},
      {"para(6)", ")乗終わり", "Frame1", true, true},
      {"func(7)", "(", "Frame3", true, true},
      {"func(8)", ")", "Frame3", true, true},
      {"func(9)", "√(", "Frame3", true, true},
      {"func(10)", "sin-1(", "Frame3", true, true},
      {"func(15)", "Htan(", "Frame3", true, true},
      {"command(0)", "0", "Frame2", true, true},
      {"command(9)", "9", "Frame2", true, true},
      {"command(10)", "．", "Frame2", true, true},
      {"kou(0)", "", "client", true, true},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    QPushButton& b = button(row.name);
    EXPECT_EQ(b.text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(b.parentWidget()->objectName(), row.frame);
    EXPECT_EQ(b.isEnabled(), row.enabled);
    EXPECT_EQ(b.isVisible(), row.visible);
  }
  // Every function code from kFnSin to kFnTanh must sit in Frame3, not just the sampled ones.
  for (int code = kFnSin; code <= kFnTanh; ++code) {
    EXPECT_EQ(element<QPushButton>(form2(), "func", code).parentWidget()->objectName(), "Frame3");
  }
  // Keys 0 to 10 all lie in Frame2; by the rows above, key 10 is the point key "．".
  for (int key = 0; key <= 10; ++key) {
    EXPECT_EQ(element<QPushButton>(form2(), "command", key).parentWidget()->objectName(), "Frame2");
  }
}

// The variable keys are laid out left to right: a key at left L with width W is followed by one at
// L+W+100 twips with the same top. Only term 1 is shown at load, with one term and no groups.
TEST_F(Form2WindowTest, LoadMakesTheLabelRowsHiddenAndTheVariableKeysInOneRow) {
  EXPECT_TRUE(term(1).isVisible());
  for (int i = 2; i <= kMaxTerms; ++i) {
    EXPECT_TRUE(term(i).isHidden()) << i;
    EXPECT_TRUE(operator_label(i).isHidden()) << i;
  }
  EXPECT_TRUE(control<QLabel>(form2(), "Label6").isHidden());
  EXPECT_TRUE(form2().digits().isEmpty());

  for (int i = 1; i < kVarSlots; ++i) {
    SCOPED_TRACE(i);
    QPushButton& previous = element<QPushButton>(form2(), "kou", i - 1);
    QPushButton& key = element<QPushButton>(form2(), "kou", i);
    EXPECT_TRUE(key.isVisible());
    EXPECT_EQ(left_twips(&key), left_twips(&previous) + width_twips(&previous) + 100);
    EXPECT_EQ(top_twips(&key), top_twips(&previous));
  }
  EXPECT_EQ(record().buffer.term_count, 1);
  EXPECT_EQ(record().buffer.group_count, 0);
}

// close() returns false because the close is declined; the window fetched again from the program
// is merely hidden and, once shown, still holds "12", "＋" and two terms.
TEST_F(Form2WindowTest, ClosingOnlyHidesAndKeepsTheExpression) {
  press(keys({number("12"), {kPlus}}));
  EXPECT_FALSE(form2().close());  // the close is declined
  Form2& window = program().form2();
  EXPECT_FALSE(window.isVisible());
  window.show();
  EXPECT_EQ(term(1).text(), "12");
  EXPECT_EQ(operator_label(1).text(), "＋");
  EXPECT_EQ(record().buffer.term_count, 2);
}

}  // namespace
}  // namespace zarukusu::testing
