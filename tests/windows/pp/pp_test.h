#pragma once

// The PP panel driven as a person drives it, over an equation set up in the record.

#include <QByteArray>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include "windows/calculation/calculation_test.h"

namespace zarukusu::testing {

class PpTest : public CalculationTest {
 protected:
  // y = 2 × x ＋ 1, with y offered as the unknown and x picked with "変数".
  void set_up_line();

  QGroupBox& frame() { return control<QGroupBox>(form1(), "Frame2"); }
  QLineEdit& box(const char* name) { return control<QLineEdit>(form1(), name); }
  QRadioButton& mode(int index) { return element<QRadioButton>(form1(), "ModeOption", index); }

  void open_panel();  // the menu item "PPファイル"
  // Replaces the text of a box as typed keys do.
  void fill(const char* name, const QString& text);
  // Fills the panel for a run into `file_name`: one value, or a range and a step.
  void one_point(const QString& file_name, const QString& value);
  void continuous(const QString& file_name, const QString& start, const QString& end,
                  const QString& step);
  void go() { click("Command7"); }

  // The bytes of a file of the current directory; empty when there is none.
  QByteArray file(const QString& name);
  // Records as the file holds them: each line ended by CR LF.
  static QByteArray lines(const QStringList& records);

  // The pointer is the default again and both windows take input.
  void expect_windows_back();
};

}  // namespace zarukusu::testing
