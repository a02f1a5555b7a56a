#pragma once

// Everything the person has set and done in this run, in one plain object that Program owns:
// the record (the variables' values and details, the modes, and the equation as the engine
// takes it), the last answer, the names of the variables, which sides of the equation are
// committed, the digits being typed, the variable whose value the calculation window shows and the
// unknown it offers. The windows decide from it and draw it; no control's caption or state is read
// back to learn any of it.

#include <QString>
#include <array>

#include "engine/module1.h"
#include "windows/calculation/last_answer.h"

namespace zarukusu {

class Session {
 public:
  // The engine's input and what the files keep: values, details, expressions and modes.
  Module1& record() { return record_; }
  const Module1& record() const { return record_; }
  // The answer of the last computation, which the calculation window shows.
  LastAnswer& answer() { return answer_; }
  const LastAnswer& answer() const { return answer_; }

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
  // "戻す": both sides taken back, and the equation no longer on display.
  void take_back_equation() {
    take_back_sides();
    equation_posted_ = false;
  }
  // Switches the left-side-fixed mode the record holds. The left side is to be committed anew,
  // and the unknown's button shows its own caption until the next offer. False, and nothing
  // changes, when the record holds neither mode (a broken record, which no window shows).
  bool switch_left_fixed_mode();
  bool left_fixed() const { return record_.left_fixed == kTrue; }
  void forget_left_side() { left_committed_ = false; }
  // The equation is complete once the right side is committed and the left side is too, or
  // is not needed (the left-side-fixed mode).
  bool equation_complete() const { return right_committed_ && (left_committed_ || left_fixed()); }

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

  // The calculation window's variable buttons: the name each carries and whether it is shown.
  // They are the keypad's names as the equation on display was posted or opened with them, so
  // they can differ from variable_name until the next post; a hidden button keeps its name, and
  // an equation opened later shows it again (Program::open_equation).
  const QString& button_name(int slot) const;
  bool button_shown(int slot) const;
  // A post: a button with a name is shown with it, one without is hidden and keeps its old name.
  void post_button(int slot, const QString& name);
  // The name alone, shown or not.
  void name_button(int slot, const QString& name);
  // The two posts of every button: the keypad's equation names them as its keys are named; an
  // opened equation shows each again with the name it carries.
  void post_variable_names();
  void post_button_names();

  // The unknown "変数選択" offers: -1 before its first offer.
  int offered_unknown() const { return offered_unknown_; }
  // The name the unknown's button shows for the offer; empty before the first offer and after a
  // mode switch, where the button shows its own caption until the next offer.
  const QString& offered_name() const { return offered_name_; }
  // Offers the next variable in turn when its button is shown (false, and nothing changes, when
  // it is not); the offer after it is fixed now, among the buttons shown now, so buttons shown
  // later do not move it.
  bool offer_next_unknown();
  void withdraw_offered_name() { offered_name_.clear(); }

  // An equation is on display whole, as posted or opened: the fraction view and "式をコピー"
  // work on it. "戻す" takes it back. Unlike equation_complete, which the keypad's commits
  // decide, it holds for an opened equation too, which commits no left side.
  bool equation_posted() const { return equation_posted_; }
  void set_equation_posted(bool posted) { equation_posted_ = posted; }

 private:
  static void check_slot(int slot);

  Module1 record_;
  LastAnswer answer_;
  std::array<QString, kVarSlots> names_{};
  bool left_committed_ = false;
  bool right_committed_ = false;
  QString digits_;
  int chosen_variable_ = 0;
  bool variable_chosen_ = false;
  std::array<QString, kVarSlots> button_names_{};
  std::array<bool, kVarSlots> buttons_shown_{};
  int offered_unknown_ = -1;
  int next_unknown_ = 0;
  QString offered_name_;
  bool equation_posted_ = false;
};

}  // namespace zarukusu
