// The equation on display as an expression file keeps it: the record's sides, fraction records
// and variables, the display cells of both sides (each row up to its end cell, as it lies flat),
// the mode and the names on the variable buttons. A count beyond the record's arrays throws
// files::RecordError.

#include <QLabel>
#include <cstddef>
#include <string_view>
#include <vector>

#include "files/expression_record.h"
#include "platform/zoom.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// The cells of one side's row as the file keeps them. A side that shows only cell 0 has the
// empty cell 1 as its end.
std::vector<files::LabelRecord> side_cells(const Form1& form, const char* side) {
  std::vector<files::LabelRecord> cells;
  for (const Form1::DisplayCell& cell : form.flat_row(side))
    cells.push_back({cell.text, cell.small});
  if (cells.size() == 1) cells.push_back({});
  return cells;
}

}  // namespace

// The row is found by what is shown, not by the first empty text: an empty term can end a cell
// in the middle of a row (6÷×2), and the cells after it belong to the side.
std::vector<Form1::DisplayCell> Form1::flat_row(const char* side) const {
  const bool right = std::string_view(side) == "R_keisu";
  std::vector<DisplayCell> cells;
  for (int i = 0; i < kCells; ++i) {
    const auto& label = element<QLabel>(side, i);
    if (i > 0 && label.isHidden()) break;
    cells.push_back({right ? flat_right_text(i) : label.text(),
                     files::is_small_label(platform::designed_points(label))});
  }
  return cells;
}

files::ExpressionFile Form1::shown_equation() const {
  files::ExpressionFile file = files::capture_record(program_.record());
  file.right_labels = side_cells(*this, "R_keisu");
  file.left_labels = side_cells(*this, "L_keisu");
  file.left_fixed = program_.left_fixed();
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    file.variables[v].name = program_.session().button_name(static_cast<int>(v));
  }
  return file;
}

}  // namespace zarukusu
