#pragma once

// An equation set up in the record as a completed assembly leaves it, and the calculation
// window driven by a person's clicks and keys.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <string_view>

#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"

namespace zarukusu::testing {

class CalculationTest : public UiTest {
 protected:
  // The calculation window, shown and active so that the focus moves as on a desktop.
  Form1& form1();
  Module1& record() { return program().record(); }

  // Defines variable `slot` (the next free one) with its name, value and detail, and shows its
  // button as a completed equation does.
  void define(int slot, const char* name, float value, const char* detail = "");
  // Defines a dependent variable from an expression of numbers and the names of variables
  // defined before (see set_side), with the value of that expression.
  void define_dependent(int slot, const char* name, std::string_view expression);
  // Commits both sides as the assembly window does: term values, operators and the links of
  // variable terms, which carry their variables' values. A side is written as tokens separated
  // by blanks: numbers, variable names, + - * /, "^(" after a power's base and ")^" after its
  // exponent (the term after ")^" is the power's placeholder).
  void set_equation(std::string_view left, std::string_view right);

  // What a person does.
  void click(QWidget& control) { testing::click(control); }
  void click(const char* name) { testing::click(button(name)); }
  void right_click(const char* name) { testing::click(button(name), Qt::RightButton); }
  void choose(int slot);                                           // clicks the variable button
  void type(const QString& text) { replace_text(text1(), text); }  // all of Text1 typed over
  void press_enter() { testing::press_enter(text1()); }            // Enter in Text1
  void enter_value(int slot, const QString& text);                 // chooses, types, Enter
  void offer_unknown(int slot);  // clicks Command1 until it shows variable `slot`

  // What a person sees.
  QPushButton& button(const char* name) { return control<QPushButton>(form1(), name); }
  QLabel& label(const char* name) { return control<QLabel>(form1(), name); }
  QLineEdit& text1() { return control<QLineEdit>(form1(), "Text1"); }
  QString answer() { return label("Answer").text(); }
  QStringList history();
  // Messages shown since the last call, as "title: text".
  QStringList take_messages();
};

}  // namespace zarukusu::testing
