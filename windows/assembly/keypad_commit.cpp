// Committing the assembled expression as the left or the right side of the equation: the buffer
// becomes the side's snapshot, the display cells go to the calculation window, and once both
// sides are in place the equation is posted there. "戻す" takes both sides back.

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "windows/assembly/keypad.h"
#include "windows/session.h"

namespace zarukusu {

namespace {

// The left side in left-side-fixed mode: the value sought.
const QString kSolvedFor = QStringLiteral("解");
const QString kPowerOpen = QStringLiteral("^(");

std::vector<BandCell> display_cells(const Form2State& s) {
  std::vector<BandCell> cells;
  for (int j = 0; j <= s.cur_cell; ++j) {
    cells.push_back({.text = s.cell_text[j], .small = s.cell_small[j] == kTrue});
  }
  return cells;
}

}  // namespace

QString Keypad::finished_expression_text() {
  const int count = std::clamp<int>(record().buffer.term_count, 1, kMaxTerms);
  set_operator_text(count, {});
  return side_text(count);
}

QString Keypad::side_text(int count) const {
  const Module1& r = record();
  QString text;
  for (int i = 1; i <= count; ++i) {
    text += term_text(i);
    text += r.buffer.term_op[static_cast<std::size_t>(i)] == kOpPowerStart ? kPowerOpen
                                                                           : operator_text(i);
  }
  return text;
}

void Keypad::commit_right() {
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
  session_.commit_right();
  view_.show_sides();
  if (divisor_last) {
    r.frac_den_first[state_.next_den_rec] = state_.cur_cell;
    r.frac_den_last[state_.next_den_rec] = state_.cur_cell;
  }
  state_.cell_text[state_.cur_cell] += term_text(t);
  view_.show_right_side(display_cells(state_));
  state_.right_text += side_text(record().buffer.term_count);

  clear();
  view_.show_undo(true);
  // The left side is in place, or the mode needs none.
  if (session_.equation_complete()) post_equation();
}

void Keypad::commit_left() {
  // An expression without a first term is no left side: the left side becomes the value sought.
  if (term_text(1).isEmpty()) {
    switch_mode();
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
  session_.commit_left();
  view_.show_sides();
  state_.cell_text[state_.cur_cell] += term_text(t);
  view_.show_left_side(display_cells(state_));
  state_.left_text += side_text(record().buffer.term_count);

  clear();
  view_.show_undo(true);
  if (session_.right_committed()) post_equation();
}

// The snapshots and the fraction records stay: the next commits overwrite them.
void Keypad::take_back() {
  state_.right_text.clear();
  state_.left_text.clear();
  clear();
  session_.take_back_equation();
  view_.show_equation_taken_back();
  view_.show_undo(false);
}

void Keypad::switch_mode() {
  if (session_.switch_left_fixed_mode()) view_.show_left_fixed_mode();
  if (session_.right_committed()) view_.bring_calculation_forward();
}

void Keypad::post_equation() {
  state_.vars_text = view_.post_equation(state_.left_text, state_.right_text);
  view_.bring_calculation_forward();
}

}  // namespace zarukusu
