// The equation on display as an expression file keeps it: the record's sides, fraction records
// and variables, the display cells of both sides (each row up to its end cell, as it lies flat),
// the mode and the names on the variable buttons. A count beyond the record's arrays throws
// files::RecordError.

#include <cstddef>
#include <vector>

#include "files/expression_record.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// The cells of one side's row as the file keeps them: the shown cells, not the cells up to the
// first empty text, since an empty term can end a cell in the middle of a row (6÷×2) and the
// cells after it belong to the side. A side that shows only cell 0 has the empty cell 1 as its
// end.
std::vector<files::LabelRecord> side_cells(const BandRow& row) {
  std::vector<files::LabelRecord> cells;
  for (const BandCell& cell : row.shown_cells()) cells.push_back({cell.text, cell.small});
  if (cells.size() == 1) cells.push_back({});
  return cells;
}

}  // namespace

files::ExpressionFile Form1::shown_equation() const {
  files::ExpressionFile file = files::capture_record(program_.record());
  file.right_labels = side_cells(right_row_);
  file.left_labels = side_cells(left_row_);
  file.left_fixed = program_.left_fixed();
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    file.variables[v].name = program_.session().button_name(static_cast<int>(v));
  }
  return file;
}

}  // namespace zarukusu
