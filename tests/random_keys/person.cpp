/*
 * Stands for a person at the program, giving random keys the windows as they are now and ways to
 * act on them. Each action first brings the control's window to the front, then hands the click,
 * key or menu choice to the support actions. Every random choice goes through roll, which draws
 * from one mt19937 seeded in the constructor, so the same seed and the same order of calls give
 * the same choices.
 */
#include "random_keys/person.h"

#include <QAction>
#include <QWidget>

#include "support/actions.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"
#include "windows/storage/form5.h"
#include "windows/variables/form3.h"
#include "windows/variables/form4.h"

namespace zarukusu::testing {

Person::Person(Program& program, std::uint32_t seed) : program_(program), dice_(seed) {}

Form2* Person::form2() const {
  // Null rather than a reference while Form2 is not loaded, so callers can tell that its keys
  // cannot be pressed.
  return program_.form2_loaded() ? &program_.form2() : nullptr;
}

Form3* Person::form3() const {
  return program_.variable_windows().form3();
}

Form4* Person::form4() const {
  return program_.variable_windows().form4();
}

Form5* Person::form5() const {
  return program_.form1().form5();
}

int Person::roll(int sides) {
  // roll(6) gives 0 to 5 with equal chance; sides must be at least 1, or the distribution has no
  // values.
  return std::uniform_int_distribution<int>(0, sides - 1)(dice_);
}

void Person::click(QWidget& control, Qt::MouseButton button) {
  bring_forward(*control.window());
  testing::click(control, button);
}

void Person::click_at(QWidget& control, QPoint at) {
  bring_forward(*control.window());
  testing::click_at(control, at);
}

void Person::double_click(QWidget& control, QPoint at) {
  bring_forward(*control.window());
  testing::double_click(control, at);
}

void Person::type(QWidget& box, const QString& text) {
  click(box);
  select_all(box);
  // Typing nothing would leave the selection in place, so Backspace deletes what select_all marked
  // and leaves the box empty.
  if (text.isEmpty()) {
    press_key(box, Qt::Key_Backspace);
    return;
  }
  type_into(box, text);
}

void Person::key(QWidget& control, Qt::Key key) {
  bring_forward(*control.window());
  press_key(control, key);
}

void Person::choose(QWidget& window, QAction& item) {
  bring_forward(window);
  choose_item(item);
}

void Person::close(QWidget& window) {
  bring_forward(window);
  window.close();
}

}  // namespace zarukusu::testing
