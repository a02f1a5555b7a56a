#include "random_keys/saved_equations.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "files/record_file.h"
#include "files/title_index.h"
#include "platform/control_table.h"
#include "platform/zoom.h"
#include "support/controls.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"
#include "windows/storage/open_panel.h"

namespace zarukusu::testing {

namespace {

// A side's row: cell 0 and the shown cells after it, up to the end cell.
std::string read_side(const Form1& form, const char* side) {
  std::vector<const QLabel*> row{&element<QLabel>(form, side, 0)};
  for (int i = 1; i < kCells; ++i) {
    const auto& cell = element<QLabel>(form, side, i);
    if (cell.isHidden()) break;
    row.push_back(&cell);
  }
  // A stacked numerator is raised above the row, over a fraction line, and its last cell has
  // lost its "/". (A cell left raised by an equation taken back shows no line.)
  bool lines = false;
  for (int i = 0; i < kCells; ++i) lines = lines || !element<QWidget>(form, "RLine", i).isHidden();
  auto raised = [lines](const QLabel* cell) {
    return lines && platform::top_twips(cell) < Form1::kRowTop;
  };
  // The end cell, and any empty cell before it, show nothing.
  while (!row.empty() && row.back()->text().isEmpty() && !raised(row.back())) row.pop_back();

  std::string text;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const QLabel& cell = *row[i];
    std::string shown = cell.text().toStdString();
    if (raised(&cell) && (i + 1 == row.size() || !raised(row[i + 1]))) shown += '/';
    // At its designed size: a zoomed window draws every cell larger.
    const bool small = platform::designed_points(cell) != 12;
    text += (small ? "[" + shown + "]" : shown) + ' ';
  }
  return text;
}

QString chosen_file(const Form1& form) {
  const auto& list = control<QListWidget>(form, QStringLiteral("List1"));
  const QList<QListWidgetItem*> chosen = list.selectedItems();
  if (chosen.isEmpty()) return {};
  const std::vector<QString>& files = form.open_panel().title_file_names();
  const auto row = static_cast<std::size_t>(list.row(chosen.front()));
  return row < files.size() ? files[row] : QString();
}

}  // namespace

std::string read_equation(Program& program) {
  const Form1& form = program.form1();
  std::string text =
      "left: " + read_side(form, "L_keisu") + "| right: " + read_side(form, "R_keisu") + "| mode ";
  text += control<QAction>(form, QStringLiteral("default")).isChecked() ? "on" : "off";
  text += " | variables:";
  for (int v = 0; v < program.record().var_count && v < kVarSlots; ++v) {
    text += ' ' + element<QPushButton>(form, "hensu", v).text().toStdString();
  }
  return text;
}

void SavedEquations::pressing(Program& program, const std::string& what) {
  opening_.reset();
  if (what != "Form1 Command4") return;  // "Open"
  const QString file = chosen_file(program.form1());
  if (!file.isEmpty()) opening_ = file;
}

std::vector<std::string> SavedEquations::pressed(Program& program) {
  std::vector<std::string> broken;
  std::vector<files::TitleEntry> titles;
  try {
    titles = files::read_title_index(QString::fromUtf8(files::kTitleIndexName));
  } catch (const files::RecordError& error) {
    return {std::string("the title index the program wrote cannot be read: ") + error.what()};
  }
  // Each save adds one entry, after the file is written.
  if (titles.size() > titles_) as_saved_[titles.back().file] = read_equation(program);
  titles_ = titles.size();

  const Form1& form = program.form1();
  // An opening that went through closes the panel.
  if (opening_ && control<QGroupBox>(form, QStringLiteral("Frame3")).isHidden()) {
    const auto saved = as_saved_.find(*opening_);
    const std::string opened = read_equation(program);
    if (saved == as_saved_.end()) {
      broken.push_back("opened \"" + opening_->toStdString() + "\", which was never saved");
    } else if (opened != saved->second) {
      broken.push_back("\"" + opening_->toStdString() + "\" was saved as\n    " + saved->second +
                       "\n  but opens as\n    " + opened);
    }
  }
  opening_.reset();
  return broken;
}

}  // namespace zarukusu::testing
