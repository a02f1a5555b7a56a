/*
 * Holds the keypad's plain accessors and setters. Digits live in the session, and term and
 * operator texts live in the keypad. Each setter stores its value and then asks the view to draw
 * it, so the labels follow the stored facts. start resets everything and records the first term
 * start.
 */
#include "windows/assembly/keypad.h"

#include "windows/messages.h"
#include "windows/session.h"

namespace zarukusu {

Keypad::Keypad(Session& session, KeypadView& view) : session_(session), view_(view) {}

void Keypad::start() {
  set_digits({});
  record().buffer.term_count = 1;
  record().buffer.group_count = 0;
  // The state is reset before the push, so the undo stack's only entry is the cleared side of term
  // 1, taken after the buffer counts were set.
  state_ = Form2State{};
  state_.undo_stack.push_back(term_start());
}

Module1& Keypad::record() {
  return session_.record();
}

const Module1& Keypad::record() const {
  return session_.record();
}

const QString& Keypad::term_text(int index) const {
  // at() throws std::out_of_range for an index outside 0 … kCells - 1 rather than reading past the
  // array.
  return term_texts_.at(static_cast<std::size_t>(index));
}

void Keypad::set_term_text(int index, const QString& text) {
  term_texts_.at(static_cast<std::size_t>(index)) = text;
  view_.show_term_text(index);
}

const QString& Keypad::operator_text(int index) const {
  return operator_texts_.at(static_cast<std::size_t>(index));
}

void Keypad::set_operator_text(int index, const QString& text) {
  operator_texts_.at(static_cast<std::size_t>(index)) = text;
  view_.show_operator_text(index);
}

const QString& Keypad::digits() const {
  return session_.digits();
}

void Keypad::set_digits(const QString& digits) {
  session_.set_digits(digits);
  view_.show_digits();
}

void Keypad::set_number_keys_enabled(bool enabled) {
  number_keys_enabled_ = enabled;
  view_.show_number_keys();
}

void Keypad::refuse_beyond_limits() {
  texts::show(texts::kTooManyKeys);
}

bool Keypad::at_top_level() const {
  return state_.groups_opened == record().buffer.group_count;
}

}  // namespace zarukusu
