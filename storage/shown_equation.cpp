#include "storage/shown_equation.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <cstddef>
#include <vector>

#include "storage/expression_record.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// Every display cell of one side, 0 … 20, with its small mark.
std::vector<storage::LabelRecord> side_cells(const Form1& form, const char* side) {
  std::vector<storage::LabelRecord> cells;
  for (int i = 0; i < kCells; ++i) {
    const auto& label = form.element<QLabel>(side, i);
    cells.push_back({label.text(), storage::is_small_label(label.font().pointSizeF())});
  }
  return cells;
}

}  // namespace

storage::ExpressionFile shown_equation(Program& program) {
  const Form1& form = program.form1();
  storage::ExpressionFile file = storage::capture_record(program.record());
  file.right_labels = storage::stored_labels(side_cells(form, "R_keisu"));
  file.left_labels = storage::stored_labels(side_cells(form, "L_keisu"));
  file.left_fixed = form.control<QAction>(QStringLiteral("default")).isChecked();
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    file.variables[v].name = form.element<QPushButton>("hensu", static_cast<int>(v)).text();
  }
  return file;
}

}  // namespace zarukusu
