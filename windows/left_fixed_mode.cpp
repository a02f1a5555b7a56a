// The left-side-fixed mode: the equation has no left side to assemble, the left side shows the
// placeholder for the value sought, and the calculation window evaluates the right side alone.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "engine/module1.h"
#include "platform/control_table.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/find_control.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

const QString kPlaceholder = QStringLiteral("求める値");
// Where the placeholder stands, and where the cell goes when it is taken away (not its designed
// place: later left sides are aligned to "＝" anyway).
constexpr int kPlaceholderLeft = 1600;
constexpr int kCellTop = 360;
constexpr int kClearedLeft = 200;

}  // namespace

void Program::set_left_fixed_mode() {
  Form1& calculation = form1();
  Form2& assembly = form2();
  auto& left_cell = calculation.element<QLabel>("L_keisu", 0);
  auto& unknown_button = calculation.control<QPushButton>(QStringLiteral("Command1"));
  auto& assembly_left = find_control<QPushButton>(assembly, QStringLiteral("Command3"));
  auto& assembly_item = find_control<QAction>(assembly, QStringLiteral("default"));
  auto& calculation_item = calculation.control<QAction>(QStringLiteral("default"));

  if (record_.left_fixed == kTrue) {
    if (left_cell.text() == kPlaceholder) {
      platform::move_twips(&left_cell, kClearedLeft, kCellTop);
      left_cell.setText(QString());
    }
    unknown_button.setText(QStringLiteral("変数選択"));
    assembly_left.setEnabled(true);
    assembly_item.setChecked(false);
    calculation_item.setChecked(false);
    record_.left_fixed = kFalse;
  } else if (record_.left_fixed == kFalse) {
    // A committed left side stays on display; only an empty cell takes the placeholder.
    if (left_cell.text().isEmpty()) {
      platform::move_twips(&left_cell, kPlaceholderLeft, kCellTop);
      left_cell.setText(kPlaceholder);
      left_cell.raise();
    }
    calculation.control<QPushButton>(QStringLiteral("Command2")).setEnabled(false);
    unknown_button.setText(QStringLiteral("右辺"));
    assembly_left.setEnabled(false);
    assembly_item.setChecked(true);
    calculation_item.setChecked(true);
    record_.left_fixed = kTrue;
  }
}

}  // namespace zarukusu
