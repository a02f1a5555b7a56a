#pragma once

// A saved equation read and checked whole, before anything of the program changes.

#include <QString>
#include <optional>
#include <vector>

#include "files/expression_file.h"
#include "windows/calculation/form1.h"

namespace zarukusu {

struct OpenedEquation {
  files::ExpressionFile file;
  std::vector<Form1::DisplayCell> right_cells;
  std::vector<Form1::DisplayCell> left_cells;
  QString right_text;  // the sides in one line, for the history
  QString left_text;
};

// The cells of a side's row from its label records 0 … n. The last record is the row's end
// cell, shown empty after the row; a file whose last label holds text (its row filled every
// cell the count allowed) shows that text as a cell of its own.
std::vector<Form1::DisplayCell> row_cells(const std::vector<files::LabelRecord>& labels);

// Reads and checks the expression file `name`, its values as the mode keeps them; nothing of
// the program changes. On failure the reason is shown and nothing is returned
// (open_equation.cpp).
std::optional<OpenedEquation> read_equation(const QString& name, bool precise);

}  // namespace zarukusu
