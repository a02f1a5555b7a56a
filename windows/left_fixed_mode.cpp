// The left-side-fixed mode: the equation has no left side to assemble, the left side shows the
// placeholder for the value sought, and the calculation window evaluates the right side alone.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "engine/module1.h"
#include "platform/control_table.h"
#include "windows/assembly/form2.h"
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
  if (record_.left_fixed == kTrue) {
    record_.left_fixed = kFalse;
  } else if (record_.left_fixed == kFalse) {
    record_.left_fixed = kTrue;
  } else {
    return;  // neither: a broken record, which no window shows as a mode
  }
  session_.forget_left_side();
  form1().show_mode();
  form2().show_mode();
}

bool Program::left_fixed() const {
  return record_.left_fixed == kTrue;
}

void Form1::show_mode() {
  auto& left_cell = L_keisu_[0];
  auto& unknown_button = *Command1_;
  if (program_.left_fixed()) {
    // A committed left side stays on display; only an empty cell takes the placeholder.
    if (left_cell.text().isEmpty()) {
      platform::move_twips(&left_cell, kPlaceholderLeft, kCellTop);
      left_cell.setText(kPlaceholder);
      left_cell.raise();
    }
    Command2_->setEnabled(false);
    unknown_button.setText(QStringLiteral("右辺"));
  } else {
    if (left_cell.text() == kPlaceholder) {
      platform::move_twips(&left_cell, kClearedLeft, kCellTop);
      left_cell.setText(QString());
    }
    unknown_button.setText(QStringLiteral("変数選択"));
  }
  default_->setChecked(program_.left_fixed());
}

}  // namespace zarukusu
