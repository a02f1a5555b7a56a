// "GO!": the continuous run and the one-point run of the PP panel.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/engine.h"
#include "engine/module1.h"
#include "files/pp_file.h"
#include "files/record_file.h"
#include "files/shared_file_lock.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/pp/pp_closing_message.h"
#include "windows/pp/pp_file_name.h"
#include "windows/pp/pp_gathered_messages.h"
#include "windows/pp/pp_panel.h"
#include "windows/pp/pp_range.h"
#include "windows/pp/pp_steps.h"
#include "windows/pp/pp_view.h"
#include "windows/program.h"

namespace zarukusu::pp {

namespace {

// A continuous run writes at most this many records.
constexpr int kMaxRecords = 99;

// While a continuous run works, the calculation window shows the hourglass and neither window
// takes input. However the run ends, both come back.
class BusyWindows {
 public:
  BusyWindows(Program& program, Form1& form1) : program_(program), form1_(form1) {
    form1_.setCursor(Qt::WaitCursor);
    program_.set_windows_enabled(false);
  }
  ~BusyWindows() { release(); }
  BusyWindows(const BusyWindows&) = delete;
  BusyWindows& operator=(const BusyWindows&) = delete;

  void release() {
    if (released_) return;
    released_ = true;
    form1_.unsetCursor();
    program_.set_windows_enabled(true);
  }

 private:
  Program& program_;
  Form1& form1_;
  bool released_ = false;
};

// The one box that lists the rows of a continuous run the computation said something about.
void report_marked_rows(const files::PpRows& rows) {
  if (const QString text = marked_rows_text(rows); !text.isEmpty()) {
    texts::show_error(text);
  }
}

// The names the view gives its columns: the variable the run varies, and the unknown computed
// (in the left-side-fixed mode the result is the right side's value, which has no name).
std::pair<QString, QString> run_names(const Form1& form1) {
  QString varied = form1.chosen_variable_name();
  if (varied.isEmpty()) varied = QStringLiteral("値");
  const QString unknown = form1.unknown_name();
  return {varied, unknown.isEmpty() ? QStringLiteral("結果") : unknown};
}

}  // namespace

void PpPanel::Command7_Click() {
  const std::optional<QString> path = pp_file_of(Text5_->text());
  if (!path) return;
  // What the boxes hold is refused before the run warns of its variable or writes anything.
  if (continuous_) {
    const std::optional<PpRange> range = read_range(Text2_->text(), Text3_->text(), Text4_->text());
    if (!range) return;
    begin_run();
    continuous_run(*path, *range);
  } else {
    const QString typed = Text2_->text();
    const double value = text_to_number(platform::number_text(typed));
    if (!std::isfinite(value)) {
      // A number beyond the range of a double reads as infinite: no value to give.
      texts::show(texts::kValuesTooLarge);
      return;
    }
    begin_run();
    one_point_run(*path, typed, value);
  }
}

void PpPanel::begin_run() {
  // Without a variable picked here the run goes on with the one the window has chosen.
  if (!variable_picked()) texts::show(texts::kBadVariable);
  pp_record_no_ = 1;
}

void PpPanel::continuous_run(const QString& path, const PpRange& range) {
  BusyWindows busy(program_, form1_);
  bool full = false;
  files::PpRows rows;
  try {
    files::PpFile file(path, files::PpFile::Mode::Replace);
    GatheredMessages gathered;
    for (int i = 0; !full; ++i) {
      const double x = step_value(range.start, range.step, i, range.place);
      if (!range.reaches(x)) break;
      gathered.begin_row();
      const std::optional<double> result = form1_.enter_value(entry_text(x));
      file.write(pp_record_no_, x, result);
      rows.push_back({files::pp_record_label(pp_record_no_), x, result, gathered.row_reason()});
      ++pp_record_no_;
      full = pp_record_no_ > kMaxRecords;
    }
    file.close();
  } catch (const files::RecordError&) {
    busy.release();
    report_marked_rows(rows);
    texts::show(texts::kPpFileUnwritable, {path});
    return;
  }
  busy.release();
  report_marked_rows(rows);
  if (full) {
    texts::show(texts::kTableFull);
  } else {
    report_finished(rows);
  }
  const auto [varied, unknown] = run_names(form1_);
  views().show(path, std::move(rows), varied, unknown);
}

void PpPanel::one_point_run(const QString& path, const QString& typed, double value) {
  std::optional<double> result;
  try {
    files::PpFile file(path, files::PpFile::Mode::Append);
    // The text as typed, as if typed into the value box; every one-point record is the first.
    result = form1_.enter_value(typed);
    file.write(pp_record_no_, value, result);
    file.close();
  } catch (const files::FileInUse&) {
    texts::show_error(files::file_in_use_text(path));
    return;
  } catch (const files::RecordError&) {
    texts::show(texts::kPpFileUnwritable, {path});
    return;
  }
  const files::PpRow row{files::pp_record_label(pp_record_no_), value, result, {}};
  report_finished({row});
  if (PpView* view = views().find(path)) {
    const auto [varied, unknown] = run_names(form1_);
    view->set_names(varied, unknown);
    view->append(row);
  }
}

}  // namespace zarukusu::pp
