// The left-side-fixed mode switched from the calculation window's menu, and what it does to
// both windows.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/control_table.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"

namespace zarukusu {
namespace {

using platform::left_twips;
using platform::top_twips;

// Controls stand on whole pixels: a place in twips is met to the nearest pixel.
constexpr int kHalfPixel = platform::kTwipsPerPixel / 2;

class Form1ModeTest : public testing::UiTest {
 protected:
  Form1& form1() { return program().form1(); }
  Form2& form2() { return program().form2(); }
  QLabel& left_cell() { return element<QLabel>(form1(), "L_keisu", 0); }
  QAction& mode_item() { return control<QAction>(form1(), "default"); }
  QAction& assembly_mode_item() { return control<QAction>(form2(), "default"); }
  QPushButton& assembly_left() { return control<QPushButton>(form2(), "Command3"); }
  QAbstractButton& key(int i) { return element<QAbstractButton>(form2(), "kou", i); }
  QPushButton& variable_button(int i) { return element<QPushButton>(form1(), "hensu", i); }

  // Both windows agree on the mode in every control the switch sets.
  void expect_mode(bool on) {
    EXPECT_EQ(program().record().left_fixed, on ? kTrue : kFalse);
    EXPECT_EQ(mode_item().isChecked(), on);
    EXPECT_EQ(assembly_mode_item().isChecked(), on);
    EXPECT_EQ(assembly_left().isEnabled(), !on);
    EXPECT_EQ(control<QPushButton>(form1(), "Command1").text(), on ? "右辺" : "変数選択");
  }
};

TEST_F(Form1ModeTest, EmptyLeftSideShowsThePlaceholderUntilTheModeIsSwitchedOff) {
  // As after an unknown has been offered once.
  control<QPushButton>(form1(), "Command2").setEnabled(true);

  mode_item().trigger();
  expect_mode(true);
  EXPECT_EQ(left_cell().text(), "求める値");
  EXPECT_FALSE(left_cell().isHidden());
  EXPECT_NEAR(left_twips(&left_cell()), 1600, kHalfPixel);
  EXPECT_NEAR(top_twips(&left_cell()), 360, kHalfPixel);
  EXPECT_FALSE(control<QPushButton>(form1(), "Command2").isEnabled());

  mode_item().trigger();
  expect_mode(false);
  EXPECT_TRUE(left_cell().text().isEmpty());
  EXPECT_NEAR(left_twips(&left_cell()), 200, kHalfPixel);
  EXPECT_NEAR(top_twips(&left_cell()), 360, kHalfPixel);
  // Only the next offer of an unknown enables the computation again.
  EXPECT_FALSE(control<QPushButton>(form1(), "Command2").isEnabled());

  mode_item().trigger();
  expect_mode(true);
  EXPECT_NEAR(left_twips(&left_cell()), 1600, kHalfPixel);
}

TEST_F(Form1ModeTest, CommittedLeftSideStaysOnDisplayInBothDirections) {
  form1().show_left_side(std::vector<Form1::DisplayCell>{{.text = "a＋2・b"}});
  const QPoint place = left_cell().pos();
  auto& next_cell = element<QLabel>(form1(), "L_keisu", 1);  // the row's end cell

  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    mode_item().trigger();
    expect_mode(on);
    EXPECT_EQ(left_cell().text(), "a＋2・b");
    EXPECT_EQ(left_cell().pos(), place);
    EXPECT_FALSE(next_cell.isHidden());
  }
}

TEST_F(Form1ModeTest, CheckMarksFollowTheModeFlagOnly) {
  // A flag that is neither on nor off is left alone, and so are the menus' check marks.
  program().record().left_fixed = 1;
  mode_item().trigger();
  EXPECT_EQ(program().record().left_fixed, 1);
  EXPECT_FALSE(mode_item().isChecked());
  EXPECT_FALSE(assembly_mode_item().isChecked());
  EXPECT_TRUE(left_cell().text().isEmpty());
}

TEST_F(Form1ModeTest, VariableButtonsTakeTheKeyNamesOnlyOnceTheRightSideIsCommitted) {
  for (bool right_committed : {false, true}) {
    SCOPED_TRACE(right_committed);
    if (right_committed) program().session().commit_right();
    form2().show_variable_key_name(0, "a");
    form2().show_variable_key_name(2, "c");
    form2().show_variable_key_name(12, "z");
    // A shown button of a slot without a key name keeps its caption.
    Session& session = program().session();
    session.post_button(1, "x");
    session.name_button(0, {});
    session.post_button(0, {});
    form1().show_variable_buttons();

    mode_item().trigger();

    EXPECT_EQ(variable_button(0).isHidden(), !right_committed);
    EXPECT_EQ(variable_button(0).text(), right_committed ? "a" : "");
    EXPECT_EQ(variable_button(2).isHidden(), !right_committed);
    EXPECT_EQ(variable_button(12).isHidden(), !right_committed);
    EXPECT_EQ(variable_button(12).text(), right_committed ? "z" : "");
    EXPECT_FALSE(variable_button(1).isHidden());
    EXPECT_EQ(variable_button(1).text(), "x");
    EXPECT_TRUE(variable_button(3).isHidden());
  }
}

}  // namespace
}  // namespace zarukusu
