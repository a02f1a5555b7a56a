/*
 * Implements the shared helpers of the variable window tests. form3() and form4() look up the open
 * window through the program's variable windows and fail the case when it is missing. define()
 * runs a full right click, typing and OK round through the settings window, while name_slot() sets
 * a name and value with no window. write_file() and file_bytes() work on the favourites file named
 * by files::kFavouritesFile.
 */
#include "windows/variables/variables_test.h"

#include <QFile>

#include "files/favourites_file.h"
#include "windows/program.h"

namespace zarukusu::testing {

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
  // The slot index is cast for var_value's subscript; v must be a valid slot.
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
  // A failed ASSERT here ends only define(), so callers go on after it.
  ASSERT_EQ(windows().form3(), nullptr) << "OK left the settings window open";
}

QLineEdit& VariablesTest::box(const QDialog& window, const char* name) {
  return control<QLineEdit>(window, QString::fromUtf8(name));
}

QComboBox& VariablesTest::name_box(const Form3& window) {
  return control<QComboBox>(window, "Combo1");
}

void VariablesTest::write_file(const QByteArray& bytes) {
  QFile file(QString::fromUtf8(files::kFavouritesFile));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Comparing the count written with the size makes a partial write fail.
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray VariablesTest::file_bytes() {
  QFile file(QString::fromUtf8(files::kFavouritesFile));
  // A missing file reads as empty bytes, the same as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace zarukusu::testing
