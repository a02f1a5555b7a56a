#pragma once

// A person at the program: sees which controls are on screen and usable, and presses them with
// the mouse and the keyboard. Every choice is drawn from one seeded generator, so that a run is
// repeated exactly from its seed.

#include <QPoint>
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/actions.h"
#include "support/reach.h"

class QAction;
class QWidget;

namespace zarukusu {
class Form2;
class Form3;
class Form4;
class Form5;
class Program;
}  // namespace zarukusu

namespace zarukusu::testing {

class Person {
 public:
  Person(Program& program, std::uint32_t seed);

  Program& program() const { return program_; }
  // The windows as they stand: null while not loaded, not open.
  Form2* form2() const;
  Form3* form3() const;
  Form4* form4() const;
  Form5* form5() const;

  int roll(int sides);  // 0 … sides - 1
  bool chance(int percent) { return roll(100) < percent; }
  const QString& pick(const std::vector<QString>& texts) {
    return texts[static_cast<std::size_t>(roll(static_cast<int>(texts.size())))];
  }

  // What a person does. Each first brings the control's window to the front, as a click into
  // it would, so that the focus comes and goes as on a desktop.
  void click(QWidget& control, Qt::MouseButton button = Qt::LeftButton);
  void double_click(QWidget& control, QPoint at);
  void click_at(QWidget& control, QPoint at);
  // Clicks into the box, selects all that it holds and types `text` over it.
  void type(QWidget& box, const QString& text);
  void key(QWidget& control, Qt::Key key);
  void choose(QWidget& window, QAction& item);
  void close(QWidget& window);  // the close box

  // Tells what is about to be pressed, before the press, so that a press that ends the process
  // is on record too.
  void announce(const std::string& what) const {
    if (listener_) listener_(what);
  }
  void listen(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

  // Lets the program do what waits in the event queue, as it does between two keys of a person.
  static void settle() { testing::settle(); }

 private:
  Program& program_;
  std::mt19937 dice_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace zarukusu::testing
