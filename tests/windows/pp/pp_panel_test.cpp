// The controls of the PP panel: the menu item, the mode options, "変数", "GO!" and "Cancel".

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <array>

#include "windows/pp/pp_test.h"

namespace zarukusu {
namespace {

class PpPanelTest : public testing::PpTest {
 protected:
  QLabel& panel_label(const char* name) { return control<QLabel>(form1(), name); }
  // The controls only the continuous mode shows.
  std::array<QWidget*, 4> range_controls() {
    return {&box("Text3"), &panel_label("Label8"), &box("Text4"), &panel_label("Label9")};
  }
};

TEST_F(PpPanelTest, MenuItemShowsThePanelInFrontOfTheOthers) {
  EXPECT_TRUE(frame().isHidden());
  control<QAction>(form1(), "old").trigger();  // the history panel, in the same place
  open_panel();
  EXPECT_FALSE(frame().isHidden());
  const QObjectList stacking = client_area(form1()).children();
  EXPECT_GT(stacking.indexOf(&frame()), stacking.indexOf(&control<QGroupBox>(form1(), "Frame4")));
}

TEST_F(PpPanelTest, ModeOptionsShowTheBoxesOfTheirMode) {
  open_panel();
  EXPECT_TRUE(mode(1).isChecked());
  EXPECT_EQ(panel_label("Label2").text(), "のとき");
  for (QWidget* control : range_controls()) EXPECT_TRUE(control->isHidden());

  click(mode(2));
  EXPECT_TRUE(mode(2).isChecked());
  EXPECT_FALSE(mode(1).isChecked());
  EXPECT_EQ(panel_label("Label2").text(), "から");
  for (QWidget* control : range_controls()) EXPECT_FALSE(control->isHidden());

  click(mode(1));
  EXPECT_TRUE(mode(1).isChecked());
  EXPECT_FALSE(mode(2).isChecked());
  EXPECT_EQ(panel_label("Label2").text(), "のとき");
  for (QWidget* control : range_controls()) EXPECT_TRUE(control->isHidden());
}

TEST_F(PpPanelTest, VariableButtonCyclesThroughTheShownVariables) {
  open_panel();
  // No variable button shown: nothing to pick.
  click("Command6");
  EXPECT_EQ(button("Command6").text(), "変数");
  EXPECT_TRUE(label("Label4").text().isEmpty());

  define(0, "x", 1.5f);
  define(1, "y", 0);
  define(2, "z", -2);
  struct Pick {
    const char* caption;
    const char* label4;
    const char* value;
  };
  for (const Pick& p : {Pick{"x", "x＝", "1.5"}, Pick{"y", "y＝", "0"}, Pick{"z", "z＝", "-2"},
                        Pick{"x", "x＝", "1.5"}}) {
    SCOPED_TRACE(p.caption);
    click("Command6");
    EXPECT_EQ(button("Command6").text(), p.caption);
    // The variable is chosen in the window as its own button chooses it.
    EXPECT_EQ(label("Label4").text(), p.label4);
    EXPECT_EQ(text1().text(), p.value);
    EXPECT_EQ(QApplication::focusWidget(), &text1());
  }

  // A hidden button ends the cycle early.
  program().session().post_button(2, {});  // hidden
  form1().show_variable_buttons();
  click("Command6");  // y, the cursor was after x
  click("Command6");  // z is hidden: back to x
  EXPECT_EQ(button("Command6").text(), "x");
}

TEST_F(PpPanelTest, GoIsEnabledByTheFirstChangeOfTheValueBoxUntilCancel) {
  define(0, "x", 0);
  define(1, "y", 0);
  open_panel();
  EXPECT_FALSE(button("Command7").isEnabled());
  click(mode(2));
  fill("Text3", "5");
  fill("Text4", "1");
  EXPECT_FALSE(button("Command7").isEnabled());
  fill("Text2", "1");
  EXPECT_TRUE(button("Command7").isEnabled());
  fill("Text2", "");
  EXPECT_TRUE(button("Command7").isEnabled());
  click("Command6");
  EXPECT_EQ(button("Command6").text(), "x");

  click("Command8");
  EXPECT_TRUE(frame().isHidden());
  EXPECT_EQ(button("Command6").text(), "変数");
  EXPECT_FALSE(button("Command7").isEnabled());

  // The mode, the texts and the next variable stay for the next time.
  open_panel();
  EXPECT_TRUE(mode(2).isChecked());
  EXPECT_FALSE(box("Text3").isHidden());
  EXPECT_EQ(box("Text3").text(), "5");
  EXPECT_EQ(box("Text4").text(), "1");
  click("Command6");
  EXPECT_EQ(button("Command6").text(), "y");
}

TEST_F(PpPanelTest, StepBoxTakesFourCharacters) {
  open_panel();
  click(mode(2));
  fill("Text4", "0.125");
  EXPECT_EQ(box("Text4").text(), "0.12");
}

}  // namespace
}  // namespace zarukusu
