#include "storage/shown_equation.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <cstddef>
#include <string_view>
#include <vector>

#include "storage/expression_record.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// The cells of one side's row as it lies flat: cell 0 and the shown cells after it, the last
// of them the end cell. The row is found by what is shown, not by the first empty text: an empty
// term can end a cell in the middle of a row (6÷×2), and the cells after it belong to the side.
// A side that shows only cell 0 has the empty cell 1 as its end.
std::vector<storage::LabelRecord> side_cells(const Form1& form, const char* side) {
  const bool right = std::string_view(side) == "R_keisu";
  std::vector<storage::LabelRecord> cells;
  for (int i = 0; i < kCells; ++i) {
    const auto& label = form.element<QLabel>(side, i);
    if (i > 0 && label.isHidden()) break;
    cells.push_back({right ? form.flat_right_text(i) : label.text(),
                     storage::is_small_label(label.font().pointSizeF())});
  }
  if (cells.size() == 1) cells.push_back({});
  return cells;
}

}  // namespace

storage::ExpressionFile shown_equation(Program& program) {
  const Form1& form = program.form1();
  storage::ExpressionFile file = storage::capture_record(program.record());
  file.right_labels = side_cells(form, "R_keisu");
  file.left_labels = side_cells(form, "L_keisu");
  file.left_fixed = form.control<QAction>(QStringLiteral("default")).isChecked();
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    file.variables[v].name = form.element<QPushButton>("hensu", static_cast<int>(v)).text();
  }
  return file;
}

}  // namespace zarukusu
