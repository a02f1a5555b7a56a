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

void Session::choose_variable(int slot) {
  check_slot(slot);
  chosen_variable_ = slot;
  variable_chosen_ = true;
}

}  // namespace zarukusu
