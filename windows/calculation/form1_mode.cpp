// How the calculation window shows the left-side-fixed mode: the left side holds the placeholder
// for the value sought, and the unknown's button evaluates the right side alone.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "platform/control_table.h"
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

void Form1::show_mode() {
  auto& left_cell = L_keisu_[0];
  auto& unknown_button = *Command1_;
  if (program_.left_fixed()) {
    // A committed left side stays on display; only an empty cell takes the placeholder.
    if (left_row_.cell(0).text.isEmpty()) {
      platform::move_twips(&left_cell, kPlaceholderLeft, kCellTop);
      left_row_.set_text(0, kPlaceholder);
      left_cell.setText(kPlaceholder);
      left_cell.raise();
    }
    Command2_->setEnabled(false);
  } else {
    // The row holds the placeholder, put there by the mode or by an equation saved in it.
    if (left_row_.cell(0).text == kPlaceholder) {
      platform::move_twips(&left_cell, kClearedLeft, kCellTop);
      left_row_.set_text(0, {});
      left_cell.setText(QString());
    }
  }
  unknown_button.setText(unknown_caption());
  default_->setChecked(program_.left_fixed());
}

}  // namespace zarukusu
