#include "windows/variables/variables_test.h"

#include <QFile>
#include <QTest>

#include "files/favourites_file.h"
#include "windows/program.h"

namespace zarukusu::testing {

void VariablesTest::click_key(int slot, Qt::MouseButton button) {
  QTest::mouseClick(&key(slot), button);
}

Form3* VariablesTest::form3() {
  Form3* window = windows().form3();
  EXPECT_NE(window, nullptr) << "the variable settings window is not open";
  return window;
}

Form4* VariablesTest::form4() {
  Form4* window = windows().form4();
  EXPECT_NE(window, nullptr) << "the variable substitution window is not open";
  return window;
}

void VariablesTest::name_slot(int v, const QString& name, float value) {
  form2().set_variable_name(v, name);
  record().var_value[static_cast<std::size_t>(v)] = value;
}

void VariablesTest::define(int v, const QString& name, const QString& mantissa,
                           const QString& power, const QString& detail) {
  click_key(v, Qt::RightButton);
  Form3* window = form3();
  ASSERT_NE(window, nullptr);
  type(name_box(*window), name);
  type(box(*window, "Text1"), mantissa);
  type(box(*window, "Text2"), power);
  type(box(*window, "Text3"), detail);
  click(*window, "Command2");
  ASSERT_EQ(windows().form3(), nullptr) << "OK left the settings window open";
}

void VariablesTest::type(QLineEdit& box, const QString& text) {
  // As typed or pasted: the box's own limits apply. (Key clicks cannot carry Japanese text.)
  box.clear();
  box.insert(text);
}

void VariablesTest::type(QComboBox& box, const QString& text) {
  type(*box.lineEdit(), text);
}

void VariablesTest::press_enter(QWidget& box) {
  // A combo box takes the keys of its text box, as it takes its focus.
  QTest::keyClick(&box, Qt::Key_Return);
}

QLineEdit& VariablesTest::box(const QDialog& window, const char* name) {
  return find_control<QLineEdit>(window, QString::fromUtf8(name));
}

QComboBox& VariablesTest::name_box(const Form3& window) {
  return window.control<QComboBox>("Combo1");
}

void VariablesTest::click(const QDialog& window, const char* button) {
  QTest::mouseClick(&find_control<QPushButton>(window, QString::fromUtf8(button)), Qt::LeftButton);
}

void VariablesTest::write_file(const QByteArray& bytes) {
  QFile file(QString::fromUtf8(files::kFavouritesFile));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray VariablesTest::file_bytes() {
  QFile file(QString::fromUtf8(files::kFavouritesFile));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace zarukusu::testing
