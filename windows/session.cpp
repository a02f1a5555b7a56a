/*
 * Carries out the Session's slot-checked accessors and its state changes: naming slots, taking
 * back sides, switching the left-side-fixed mode, posting button names and offering unknowns in
 * turn. Every per-slot method calls check_slot first, so a slot outside 0 … kVarSlots-1 throws
 * before any array is touched.
 */
#include "windows/session.h"

#include <stdexcept>
#include <string>

namespace zarukusu {

void Session::check_slot(int slot) {
  if (slot < 0 || slot >= kVarSlots) {
    throw std::out_of_range("no variable slot " + std::to_string(slot));
  }
}

const QString& Session::variable_name(int slot) const {
  check_slot(slot);
  return names_[static_cast<std::size_t>(slot)];
}

void Session::set_variable_name(int slot, const QString& name) {
  check_slot(slot);
  names_[static_cast<std::size_t>(slot)] = name;
}

// Counts up to the highest named slot, not the named slots: with names only in slots 0 and 4 it
// gives 5, the gap included.
int Session::variable_count() const {
  int count = 0;
  for (int slot = 0; slot < kVarSlots; ++slot) {
    if (!names_[static_cast<std::size_t>(slot)].isEmpty()) count = slot + 1;
  }
  return count;
}

void Session::take_back_sides() {
  left_committed_ = false;
  right_committed_ = false;
}

// Only the record's two known values are toggled; any other value returns false before the left
// side or the offered name is touched.
bool Session::switch_left_fixed_mode() {
  if (record_.left_fixed == kTrue) {
    record_.left_fixed = kFalse;
  } else if (record_.left_fixed == kFalse) {
    record_.left_fixed = kTrue;
  } else {
    return false;
  }
  forget_left_side();
  withdraw_offered_name();
  return true;
}

void Session::choose_variable(int slot) {
  check_slot(slot);
  chosen_variable_ = slot;
  variable_chosen_ = true;
}

const QString& Session::button_name(int slot) const {
  check_slot(slot);
  return button_names_[static_cast<std::size_t>(slot)];
}

bool Session::button_shown(int slot) const {
  check_slot(slot);
  return buttons_shown_[static_cast<std::size_t>(slot)];
}

void Session::post_button(int slot, const QString& name) {
  check_slot(slot);
  const auto s = static_cast<std::size_t>(slot);
  // An empty name hides the button but keeps the name it stored, so a later post_button_names
  // shows it again under that name.
  buttons_shown_[s] = !name.isEmpty();
  if (!name.isEmpty()) button_names_[s] = name;
}

void Session::name_button(int slot, const QString& name) {
  check_slot(slot);
  button_names_[static_cast<std::size_t>(slot)] = name;
}

void Session::post_variable_names() {
  for (int slot = 0; slot < kVarSlots; ++slot) post_button(slot, variable_name(slot));
}

void Session::post_button_names() {
  for (int slot = 0; slot < kVarSlots; ++slot) post_button(slot, button_name(slot));
}

bool Session::offer_next_unknown() {
  if (!button_shown(next_unknown_)) return false;
  offered_unknown_ = next_unknown_;
  offered_name_ = button_name(next_unknown_);
  // Round to the first; a variable erased in the middle leaves a gap the offer steps over.
  for (int step = 1; step < kVarSlots; ++step) {
    // With 13 slots, offering slot 12 tries 0, 1, … 11 in turn; if no other button is shown,
    // next_unknown_ stays 12 and the same slot is offered again.
    const int next = (offered_unknown_ + step) % kVarSlots;
    if (button_shown(next)) {
      next_unknown_ = next;
      break;
    }
  }
  return true;
}

}  // namespace zarukusu
