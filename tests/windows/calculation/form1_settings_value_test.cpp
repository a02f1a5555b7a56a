// A value given to a variable in the variable settings window reaches the equation at once, as
// one typed into the value box does.

#include <QLineEdit>
#include <QPushButton>

#include "windows/assembly/form2.h"
#include "windows/calculation/calculation_test.h"
#include "windows/variables/form3.h"
#include "windows/variables/variable_windows.h"

namespace zarukusu::testing {
namespace {

class Form1SettingsValueTest : public CalculationTest {
 protected:
  // a = b ＋ c × 2 with a = 10, b = 3, and d = b × 2 defined from b; c offered as the unknown.
  void set_up() {
    define(0, "a", 10);
    define(1, "b", 3);
    define(2, "c", 0);
    define_dependent(3, "d", "b * 2");
    for (const auto& [slot, name] : {std::pair{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}}) {
      program().form2().set_variable_name(slot, QString::fromUtf8(name));
    }
    set_equation("a", "b + c * 2");
    offer_unknown(2);
  }
  // The settings window of `slot`, its value typed, OK clicked.
  void set_in_settings_window(int slot, const QString& value) {
    record().edit_var_index = static_cast<std::int16_t>(slot);
    program().variable_windows().show_form3();
    Form3* window = program().variable_windows().form3();
    ASSERT_NE(window, nullptr);
    auto& box = control<QLineEdit>(*window, "Text1");
    box.selectAll();
    type_into(box, value);
    click(control<QPushButton>(*window, "Command2"));
    ASSERT_EQ(program().variable_windows().form3(), nullptr);
  }
};

TEST_F(Form1SettingsValueTest, ValueSetThereIsComputedWith) {
  set_up();
  click("Command2");
  EXPECT_EQ(answer(), "3.5");

  set_in_settings_window(1, "5");
  click("Command2");
  EXPECT_EQ(answer(), "2.5");
  EXPECT_EQ(record().var_value[3], 10);  // d = b × 2 follows
  EXPECT_TRUE(take_messages().isEmpty());
}

TEST_F(Form1SettingsValueTest, ValueBoxShowsTheNewValueAndLeavingItKeepsIt) {
  set_up();
  choose(1);
  ASSERT_EQ(text1().text(), "3");
  set_in_settings_window(1, "5");
  EXPECT_EQ(text1().text(), "5");
  // Enter in the box computes with the value it shows, which is the new one.
  press_enter();
  EXPECT_EQ(answer(), "2.5");
  EXPECT_EQ(record().var_value[1], 5);
  EXPECT_EQ(history().back(), "b=5→c=2.5");
}

}  // namespace
}  // namespace zarukusu::testing
