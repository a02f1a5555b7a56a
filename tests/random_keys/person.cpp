#include "random_keys/person.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "support/ui_fixture.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"
#include "windows/storage/form5.h"
#include "windows/variables/form3.h"
#include "windows/variables/form4.h"

namespace zarukusu::testing {

Person::Person(Program& program, std::uint32_t seed) : program_(program), dice_(seed) {}

Form2* Person::form2() const {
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
  return std::uniform_int_distribution<int>(0, sides - 1)(dice_);
}

bool Person::can_reach_window(QWidget* window) const {
  if (window == nullptr || !window->isVisible() || !window->isEnabled()) return false;
  // A modal window takes every click of the program while it is open.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == window;
}

bool Person::can_reach(QWidget& control) const {
  QWidget* window = control.window();
  if (!can_reach_window(window) || !control.isVisible() || !control.isEnabled()) return false;
  // What lies on top at the control's middle: the control itself, or a part of it.
  const QWidget* hit = window->childAt(control.mapTo(window, control.rect().center()));
  return hit == &control || control.isAncestorOf(hit);
}

QWidget* Person::reachable(QWidget* window, const QString& name) const {
  if (window == nullptr) return nullptr;
  QWidget* control = window->findChild<QWidget*>(name);
  return control != nullptr && can_reach(*control) ? control : nullptr;
}

QAction* Person::reachable_item(QWidget* window, const QString& name) const {
  if (!can_reach_window(window)) return nullptr;
  QAction* item = window->findChild<QAction*>(name);
  return item != nullptr && item->isEnabled() && item->isVisible() ? item : nullptr;
}

void Person::bring_forward(QWidget& window) {
  if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
}

void Person::click(QWidget& control, Qt::MouseButton button) {
  bring_forward(*control.window());
  QTest::mouseClick(&control, button, {}, control.rect().center());
}

void Person::click_at(QWidget& control, QPoint at) {
  bring_forward(*control.window());
  QTest::mouseClick(&control, Qt::LeftButton, {}, at);
}

void Person::double_click(QWidget& control, QPoint at) {
  bring_forward(*control.window());
  // As the system delivers a double click: a click, then the second press as a double click.
  QTest::mouseClick(&control, Qt::LeftButton, {}, at);
  QTest::mouseDClick(&control, Qt::LeftButton, {}, at);
  QTest::mouseRelease(&control, Qt::LeftButton, {}, at);
}

void Person::type(QWidget& box, const QString& text) {
  click(box);
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(&box, Qt::Key_Backspace);
    return;
  }
  type_into(box, text);
}

void Person::key(QWidget& control, Qt::Key key) {
  bring_forward(*control.window());
  QTest::keyClick(&control, key);
}

void Person::choose(QWidget& window, QAction& item) {
  bring_forward(window);
  item.trigger();
}

void Person::close(QWidget& window) {
  bring_forward(window);
  window.close();
}

void Person::settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zarukusu::testing
