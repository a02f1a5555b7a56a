#pragma once

#include <QString>

#include "platform/bound_control.h"
#include "platform/designed_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zarukusu {

class Program;
struct Module1;

// The variable substitution window: turns the expression being assembled into a new variable
// in the next free slot, with the value the expression had when the window opened and, when
// it refers to other variables, the expression itself. It is loaded afresh at each opening and
// shown without blocking the other windows.
class Form4 : public platform::DesignedWindow<QDialog> {
  Q_OBJECT

 public:
  // Loads the window over the assembly window, which must exist, with the written form of its
  // expression and the value of calc_result.
  explicit Form4(Program& program);
  ~Form4() override;

  // The value the new variable takes: calc_result as the window opened.
  double value() const { return value_; }

  // Handlers.
  void Command1_Click();  // "OK"
  void Text1_KeyPress(int& key_ascii);

 private:
  void build_design();  // form4_design.cpp
  void Form_Load();
  void connect_handlers();
  Module1& record();

  Program& program_;
  // The controls the handlers use, by their designed names.
  platform::BoundControl<QPushButton> Command1_{*this, "Command1"};
  platform::BoundControl<QLabel> Label3_{*this, "Label3"};
  platform::BoundControl<QLineEdit> Text1_{*this, "Text1"};
  double value_ = 0;
  QString expression_text_;  // the keypad's expression as the window opened, in Label3
};

}  // namespace zarukusu
