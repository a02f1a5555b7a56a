#pragma once

// The keypad without its window: what each key of the assembly window does to the side being
// built (the assembly buffer, the display cells and the fraction records), the texts of its
// terms and operators, the digits being typed, one step back, and the commits of the sides. It
// keeps its facts in the session and in itself; the assembly window draws them and passes the
// commits on to the calculation window, and a test can press the keys with no window at all.

#include <QString>
#include <array>
#include <functional>
#include <span>

#include "engine/module1.h"
#include "windows/assembly/form2_state.h"
#include "windows/calculation/band_row.h"

namespace zarukusu {

class Session;

// What the keypad asks of whoever shows it: to draw what changed, and to pass on the work a
// commit does beyond the keypad.
class KeypadView {
 public:
  // Term or operator label `index` shows the keypad's text for it.
  virtual void show_term_text(int index) = 0;
  virtual void show_operator_text(int index) = 0;
  virtual void size_term(int index, double points) = 0;
  virtual void size_operator(int index, double points) = 0;
  // Operator `index` was keyed: it lies right after its term and term index + 1 right after
  // it; an operator that ends a power or stands in an exponent is raised.
  virtual void lay_out_operator(int index, bool ends_power, bool in_exponent) = 0;
  // After a clear the first term lies above every other label.
  virtual void bring_first_term_forward() = 0;
  virtual void show_digits() = 0;
  virtual void show_number_keys() = 0;  // whether the digit keys take digits
  virtual void show_sides() = 0;        // which sides can still be committed
  virtual void show_undo(bool enabled) = 0;

  // A side committed: the calculation window shows its row.
  virtual void show_right_side(std::span<const BandCell> cells) = 0;
  virtual void show_left_side(std::span<const BandCell> cells) = 0;
  // Both sides in place: the equation goes to the calculation window, which returns the
  // variables line of its history.
  virtual QString post_equation(const QString& left, const QString& right) = 0;
  // "戻す" took the equation back: the calculation window lets it go.
  virtual void show_equation_taken_back() = 0;
  // The mode switched: both windows show it.
  virtual void show_left_fixed_mode() = 0;
  virtual void bring_calculation_forward() = 0;

 protected:
  ~KeypadView() = default;
};

class Keypad {
 public:
  static constexpr double kTermPoints = 14.25;  // a term label as designed
  // Font sizes the term and operator labels take after a clear, and a term in an exponent.
  static constexpr double kClearedTermPoints = 14;
  static constexpr double kClearedOperatorPoints = 11;
  static constexpr double kExponentPoints = 10;

  Keypad(Session& session, KeypadView& view);

  // An empty side and an empty digit string; called once the view can draw.
  void start();

  const Form2State& state() const { return state_; }
  // What term label `index` (1 … 20) and operator label `index` show.
  const QString& term_text(int index) const;
  void set_term_text(int index, const QString& text);
  const QString& operator_text(int index) const;
  // The digit keys take digits (not on a power's placeholder).
  bool number_keys_enabled() const { return number_keys_enabled_; }

  // The keys (keypad_numbers.cpp, keypad_operators.cpp, keypad_functions.cpp,
  // keypad_variables.cpp).
  void digit_key(int index);  // 0 … 9, the point 10
  // The last digit or point of the number being typed goes, and its last one goes as a step
  // back takes it; false when no number is being typed.
  bool remove_last_digit();
  void operator_key(int code);  // kOpMultiply … kOpPowerEnd
  void function_key(int code);  // kFnSin … kFnTanh, brackets included
  void variable_key(int slot);  // a named variable into the current term
  void clear();                 // "式を消す" (keypad_clear.cpp)
  void step_back();             // "一つ戻る" (keypad_undo.cpp)

  // The commits (keypad_commit.cpp).
  void commit_right();  // "右辺"
  void commit_left();   // "左辺"
  void take_back();     // "戻す"
  void switch_mode();   // "左辺を固定"
  void post_equation();

  // The expression in one line ("^(" for a power's start), nothing shown after its current
  // term any more.
  QString finished_expression_text();
  // The innermost thing open is a power's exponent, so a typed ")" ends the power.
  bool exponent_is_innermost() const;
  // Applies `read_again` to the assembly buffer kept at each term start, so that a step back
  // after a change of mode brings the numbers back as the new mode keeps them.
  void read_kept_buffers_again(const std::function<void(Side&)>& read_again);

 private:
  Module1& record();
  const Module1& record() const;
  void set_operator_text(int index, const QString& text);
  void set_digits(const QString& digits);
  const QString& digits() const;
  void set_number_keys_enabled(bool enabled);
  void report_overflow();
  // Terms 1 … count of the expression in one line, for the history.
  QString side_text(int count) const;

  // A key that would need a label, cell, group slot or fraction record past the last one.
  void refuse_beyond_limits();
  // A closing bracket ends its term for everything but another ")" or an operator: a number,
  // a variable or a new group keyed there would change or wrap the last term inside the group
  // just closed. True (and told) when the key must be refused.
  bool refuse_after_closing_bracket();
  // What was opened last and is still open (keypad_open_brackets.cpp).
  enum class OpenBracket { None, Group, Power };
  OpenBracket innermost_open() const;
  // A side is committed only with its groups and powers closed. True (and told which bracket is
  // open, the innermost) when the commit must be refused.
  bool refuse_open_bracket();

  bool at_top_level() const;  // no group open
  void write_fraction(const FractionWrite& write);

  TermStart term_start() const;
  void restore(const TermStart& start);
  // Back to the start of the current term, its label emptied.
  void restart_term();
  // Saves the state as the start of the current term; every operator key ends with it.
  void push_layout_snapshot();

  Session& session_;
  KeypadView& view_;
  std::array<QString, kCells> term_texts_{};
  std::array<QString, kCells> operator_texts_{};
  bool number_keys_enabled_ = true;
  Form2State state_;
};

}  // namespace zarukusu
