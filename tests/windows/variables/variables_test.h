#pragma once

// Driving the variable keys of the assembly window and the variable windows they open.

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "windows/assembly/assembly_test.h"
#include "windows/variables/form3.h"
#include "windows/variables/form4.h"

namespace zarukusu::testing {

// A variable key clicked with the left button, among the other keys.
inline Keys var(int slot) {
  return {Key{"kou", slot}};
}

class VariablesTest : public AssemblyTest {
 protected:
  VariableWindows& windows() { return program().variable_windows(); }
  QPushButton& key(int slot) { return element<QPushButton>(form2(), "kou", slot); }

  // Presses and releases a mouse button on variable key `slot`, as a person would.
  void click_key(int slot, Qt::MouseButton button = Qt::LeftButton) {
    testing::click(key(slot), button);
  }

  // The open variable windows; null (and the case failed) when none is open.
  Form3* form3();
  Form4* form4();

  // Names slot v and gives it a value without the settings window.
  void name_slot(int v, const QString& name, float value);

  // Defines slot v through the settings window: right click, the fields typed, OK clicked.
  void define(int v, const QString& name, const QString& mantissa, const QString& power = "0",
              const QString& detail = {});

  // Replaces what a box holds as pasting does (key clicks cannot carry Japanese text).
  static void type(QLineEdit& box, const QString& text) { paste(box, text); }
  static void type(QComboBox& box, const QString& text) { paste(*box.lineEdit(), text); }
  // A combo box takes the keys of its text box, as it takes its focus.
  static void press_enter(QWidget& box) { testing::press_enter(box); }

  static QLineEdit& box(const QDialog& window, const char* name);
  static QComboBox& name_box(const Form3& window);
  using AssemblyTest::click;  // a button of the assembly window
  static void click(const QDialog& window, const char* button) {
    testing::click(control<QPushButton>(window, QString::fromUtf8(button)));
  }

  // The favourites file of the current directory.
  static void write_file(const QByteArray& bytes);
  static QByteArray file_bytes();  // empty when there is no file
};

}  // namespace zarukusu::testing
