// Committing the assembled expression as the left or the right side of the equation: the buffer
// becomes the side's snapshot, the display cells go to the calculation window, and once both
// sides are in place the equation is posted there. "戻す" takes both sides back.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// The left side in left-side-fixed mode: the value sought.
const QString kSolvedFor = QStringLiteral("解");
const QString kPowerOpen = QStringLiteral("^(");

std::vector<Form1::DisplayCell> display_cells(const Form2State& s) {
  std::vector<Form1::DisplayCell> cells;
  for (int j = 0; j <= s.cur_cell; ++j) {
    cells.push_back({.text = s.cell_text[j], .small = s.cell_small[j] == kTrue});
  }
  return cells;
}

}  // namespace

void Form2::connect_commit_handlers() {
  connect(&*Command2_, &QPushButton::clicked, this, &Form2::Command2_Click);
  connect(&*Command3_, &QPushButton::clicked, this, &Form2::Command3_Click);
  connect(&*Command7_, &QPushButton::clicked, this, &Form2::Command7_Click);
  // The check mark is the mode's: only show_mode moves it, so the toggle the menu
  // makes on its own is taken back before the handler runs.
  auto& mode_item = *default_;
  connect(&mode_item, &QAction::triggered, this, [this, &mode_item](bool checked) {
    mode_item.setChecked(!checked);
    default_Click();
  });
}

void Form2::show_sides() {
  const Session& session = program_.session();
  Command2_->setEnabled(!session.right_committed());
  Command3_->setEnabled(!session.left_committed() && !program_.left_fixed());
}

void Form2::set_undo_enabled(bool enabled) {
  Command7_->setEnabled(enabled);
}

void Form2::show_variable_key_name(int slot, const QString& name) {
  write_variable_key(slot, name);
}

QString Form2::finished_expression_text() {
  const int count = std::clamp<int>(program_.record().buffer.term_count, 1, kMaxTerms);
  set_operator_text(count, {});
  return side_text(count);
}

void Form2::show_mode() {
  show_sides();
  default_->setChecked(program_.left_fixed());
}

QString Form2::side_text(int count) const {
  const Module1& r = program_.record();
  QString text;
  for (int i = 1; i <= count; ++i) {
    text += term_text(i);
    text += r.buffer.term_op[static_cast<std::size_t>(i)] == kOpPowerStart ? kPowerOpen
                                                                           : operator_text(i);
  }
  return text;
}

void Form2::Command2_Click() {
  if (refuse_open_bracket()) return;
  Module1& r = record();
  const int t = r.buffer.term_count;
  // The last term is a divisor: its denominator ends with the last cell.
  const bool divisor_last = r.buffer.term_op[t - 1] == kOpDivide;
  // The row needs the label after its last cell.
  if (state_.cur_cell > kLastCell || (divisor_last && state_.next_den_rec > kMaxFractions)) {
    refuse_beyond_limits();
    return;
  }

  set_operator_text(t, {});
  copy_side(r.buffer, r.right);
  program_.session().commit_right();
  show_sides();
  if (divisor_last) {
    r.frac_den_first[state_.next_den_rec] = state_.cur_cell;
    r.frac_den_last[state_.next_den_rec] = state_.cur_cell;
  }
  state_.cell_text[state_.cur_cell] += term_text(t);
  program_.show_right_side(display_cells(state_));
  state_.right_text += side_text(record().buffer.term_count);

  Command1_Click();
  Command7_->setEnabled(true);
  // The left side is in place, or the mode needs none.
  if (program_.session().equation_complete(program_.left_fixed())) post_equation();
}

void Form2::Command3_Click() {
  // An expression without a first term is no left side: the left side becomes the value sought.
  if (term_text(1).isEmpty()) {
    default_Click();
    state_.left_text = kSolvedFor;
    post_equation();
    return;
  }
  if (refuse_open_bracket()) return;
  if (state_.cur_cell > kLastCell) {
    refuse_beyond_limits();
    return;
  }

  Module1& r = record();
  const int t = r.buffer.term_count;
  set_operator_text(t, {});
  copy_side(r.buffer, r.left);
  program_.session().commit_left();
  show_sides();
  state_.cell_text[state_.cur_cell] += term_text(t);
  program_.show_left_side(display_cells(state_));
  state_.left_text += side_text(record().buffer.term_count);

  Command1_Click();
  Command7_->setEnabled(true);
  if (program_.session().right_committed()) post_equation();
}

// The snapshots and the fraction records stay: the next commits overwrite them.
void Form2::Command7_Click() {
  state_.right_text.clear();
  state_.left_text.clear();
  Command1_Click();
  program_.take_back_equation();
  Command7_->setEnabled(false);
}

void Form2::default_Click() {
  program_.set_left_fixed_mode();
  if (program_.session().right_committed()) program_.bring_calculation_forward();
}

void Form2::post_equation() {
  state_.vars_text = program_.post_equation(state_.left_text, state_.right_text);
  program_.bring_calculation_forward();
}

}  // namespace zarukusu
