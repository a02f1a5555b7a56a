// One step back. The keypad saves its whole state at the start of every term; stepping back
// returns to one of those starts, so that afterwards the buffer, the groups, the display cells
// and the fraction records describe exactly what the term texts show.

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "windows/assembly/keypad.h"

namespace zarukusu {

namespace {

Cells<std::int16_t>& fraction_cells(Module1& r, FractionField field) {
  switch (field) {
    case FractionField::NumFirst:
      return r.frac_num_first;
    case FractionField::NumLast:
      return r.frac_num_last;
    case FractionField::DenFirst:
      return r.frac_den_first;
    case FractionField::DenLast:
      return r.frac_den_last;
  }
  throw std::logic_error("unknown fraction field");
}

}  // namespace

void Keypad::write_fraction(const FractionWrite& write) {
  auto& cells = fraction_cells(record(), write.field);
  const auto index = static_cast<std::size_t>(write.index);
  state_.fraction_log.push_back({write.field, write.index, cells.at(index)});
  cells.at(index) = write.value;
}

TermStart Keypad::term_start() const {
  return TermStart{
      .layout = state_,
      .buffer = record().buffer,
      .number_keys_enabled = number_keys_enabled_,
      .fraction_writes = state_.fraction_log.size(),
  };
}

void Keypad::read_kept_buffers_again(const std::function<void(Side&)>& read_again) {
  for (TermStart& start : state_.undo_stack) read_again(start.buffer);
}

void Keypad::restore(const TermStart& start) {
  static_cast<AssemblyLayout&>(state_) = start.layout;
  record().buffer = start.buffer;
  // Give back what the keys wrote into the fraction records since then, newest first.
  while (state_.fraction_log.size() > start.fraction_writes) {
    const FractionWrite& old = state_.fraction_log.back();
    fraction_cells(record(), old.field).at(static_cast<std::size_t>(old.index)) = old.value;
    state_.fraction_log.pop_back();
  }
  set_digits({});
  set_number_keys_enabled(start.number_keys_enabled);
}

void Keypad::restart_term() {
  restore(state_.undo_stack.back());
  set_term_text(record().buffer.term_count, {});
}

void Keypad::push_layout_snapshot() {
  // Entry i is the start of term i + 1; a start saved again replaces the old one.
  const std::size_t term = std::max<std::size_t>(record().buffer.term_count, 1);
  if (state_.undo_stack.size() >= term) state_.undo_stack.resize(term - 1);
  state_.undo_stack.push_back(term_start());
}

void Keypad::step_back() {
  // The stack holds one start per term of this window's expression.
  const int t = static_cast<int>(state_.undo_stack.size());
  if (!term_text(t).isEmpty()) {
    // Whatever was keyed into the current term goes, function openings included.
    restart_term();
  } else if (t > 1) {
    // The previous term's text and operator go: back to where that term started. The label
    // left behind is as if never used, in case it was an exponent.
    view_.size_term(t, kTermPoints);
    state_.undo_stack.pop_back();
    restore(state_.undo_stack.back());
    set_term_text(t - 1, {});
    set_operator_text(t - 1, {});
  } else {
    restore(state_.undo_stack.back());
  }
}

}  // namespace zarukusu
