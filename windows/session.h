#pragma once

// What the person has done in this run beyond the values the record holds: the names of the
// variables, which sides of the equation are committed, the digits being typed, the variable
// whose value the calculation window shows and the unknown it offers. The windows decide from it
// and draw it; no control's caption or state is read back to learn any of it.

#include <QString>
#include <array>

#include "engine/module1.h"

namespace zarukusu {

class Session {
 public:
  // The name of variable slot `slot` (0 … 12), empty while the slot is free. A slot outside the
  // range is a programming fault and throws std::out_of_range.
  const QString& variable_name(int slot) const;
  void set_variable_name(int slot, const QString& name);
  // One past the last named slot: a new variable never takes a slot before a named one.
  int variable_count() const;

  // The sides committed on the keypad, each until "戻す" takes both back. Switching the
  // left-side-fixed mode either way leaves the left side to be committed anew.
  bool left_committed() const { return left_committed_; }
  bool right_committed() const { return right_committed_; }
  void commit_left() { left_committed_ = true; }
  void commit_right() { right_committed_ = true; }
  void take_back_sides();
  void forget_left_side() { left_committed_ = false; }
  // The equation is complete once the right side is committed and the left side is too, or
  // is not needed (the left-side-fixed mode).
  bool equation_complete(bool left_fixed) const {
    return right_committed_ && (left_committed_ || left_fixed);
  }

  // The digits typed into the keypad's current term; empty when no number is being typed.
  const QString& digits() const { return digits_; }
  void set_digits(const QString& digits) { digits_ = digits; }

  // Whether a variable is chosen: its name and value show in the calculation window's box.
  bool variable_chosen() const { return variable_chosen_; }
  // The slot the value box works on: the variable chosen last, the first before any (a value
  // typed while none is chosen still goes there, as the box always did).
  int chosen_variable() const { return chosen_variable_; }
  void choose_variable(int slot);
  void forget_chosen_variable() { variable_chosen_ = false; }

 private:
  static void check_slot(int slot);

  std::array<QString, kVarSlots> names_{};
  bool left_committed_ = false;
  bool right_committed_ = false;
  QString digits_;
  int chosen_variable_ = 0;
  bool variable_chosen_ = false;
};

}  // namespace zarukusu
