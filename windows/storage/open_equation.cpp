// Opening a saved equation from the open panel: the whole expression file is read and checked
// first; only then does the program put it in place of the one on display (Program::open_equation:
// the equation, its display, the variables and the mode, and the three history lines).

#include <QPushButton>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "files/expression_file.h"
#include "files/record_file.h"
#include "platform/message_box.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"
#include "windows/storage/open_panel.h"
#include "windows/storage/opened_equation.h"

namespace zarukusu {

namespace {

const QString kPowerOpen = QStringLiteral("^(");

// The display holds at most 20 cells a side: the label after the last one ends the row.
constexpr std::size_t kMaxRowCells = kCells - 1;

// The equation written in one line, side by side: the small cells of an exponent are enclosed
// in "^(" … ")", the bracket closing before the next full-size cell. An exponent still open at
// the end of the right side goes on into the left side, as the sides are read in that order.
class WrittenSide {
 public:
  QString write(const std::vector<files::LabelRecord>& labels) {
    QString text;
    for (const files::LabelRecord& label : labels) {
      if (label.small) {
        if (!in_exponent_) text += kPowerOpen;
        in_exponent_ = true;
      } else if (in_exponent_) {
        text += ')';
        in_exponent_ = false;
      }
      text += label.text;
    }
    return text;
  }

 private:
  bool in_exponent_ = false;
};

}  // namespace

std::vector<Form1::DisplayCell> row_cells(const std::vector<files::LabelRecord>& labels) {
  std::vector<Form1::DisplayCell> cells;
  for (const files::LabelRecord& label : labels) cells.push_back({label.text, label.small});
  if (cells.size() > 1 && cells.back().text.isEmpty()) cells.pop_back();
  return cells;
}

std::optional<OpenedEquation> read_equation(const QString& name, bool precise) {
  auto refuse = [&name](const QString& reason) {
    texts::show(texts::kEquationUnreadable, {name, reason});
    return std::nullopt;
  };
  OpenedEquation equation;
  try {
    equation.file = files::read_expression_file(name, precise);
  } catch (const files::RecordError& error) {
    return refuse(QString::fromUtf8(error.what()));
  }
  equation.right_cells = row_cells(equation.file.right_labels);
  equation.left_cells = row_cells(equation.file.left_labels);
  if (equation.right_cells.size() > kMaxRowCells || equation.left_cells.size() > kMaxRowCells) {
    return refuse(QStringLiteral("一辺の表示が %1 個を超えています").arg(kMaxRowCells));
  }
  WrittenSide written;
  equation.right_text = written.write(equation.file.right_labels);
  equation.left_text = written.write(equation.file.left_labels);
  return equation;
}

void OpenPanel::Command4_Click() {
  const int q = selected_entry();
  if (q < 0) {
    open_button_.setEnabled(false);
    return;
  }
  const std::optional<OpenedEquation> opened = read_equation(
      title_file_names_[static_cast<std::size_t>(q)], precise_mode(program_.record()));
  if (!opened) return;
  if (program_.open_equation(*opened)) Command5_Click();
}

}  // namespace zarukusu
