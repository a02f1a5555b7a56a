#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "engine/module1.h"
#include "platform/bound_control.h"
#include "platform/designed_window.h"
#include "platform/zoom.h"
#include "windows/assembly/form2_state.h"
#include "windows/assembly/keyboard_typing.h"

class QAction;
class QCloseEvent;
class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zarukusu {

class Program;

// The assembly window: the keypad on which one side at a time is built. Its controls live on
// the client area (the central widget) and are placed in twips from its top left corner.
class Form2 : public platform::DesignedWindow<QMainWindow>, public platform::ZoomFollower {
  Q_OBJECT

 public:
  static constexpr double kTermPoints = 14.25;  // a term label as designed
  explicit Form2(Program& program);
  ~Form2() override;

  const Form2State& state() const { return state_; }

  // The side in progress placed again at the new zoom: each operator right after its term, each
  // term right after the operator before it (form2_operators.cpp).
  void zoom_changed() override;

  // What the other windows ask of the keypad (form2_commit.cpp).
  // "右辺" and "左辺" as the session's committed sides and the mode allow.
  void show_sides();
  void set_undo_enabled(bool enabled);  // "戻す"
  // Writes the caption of variable key `slot` alone, as an opened equation names its keys: the
  // record's variable count comes with the equation.
  void show_variable_key_name(int slot, const QString& name);
  // The expression being assembled in one line ("^(" for a power's start), nothing shown
  // after its current term any more.
  QString finished_expression_text();
  // Shows the mode the record holds: "左辺" and the check mark of "左辺を固定".
  void show_mode();
  // The hidden digit string: what was typed for the number of the current term.
  QString digits() const;
  // What term label `index` shows (1 … 20). The label is drawn from it, and every change goes
  // through set_term_text, keys and tests alike.
  const QString& term_text(int index) const;
  void set_term_text(int index, const QString& text);

  // Handlers.
  void command_Click(int index);  // number keys 0 … 9, the point key 10
  void atai_Change(int index);    // any term label changed
  void Command1_Click();          // "式を消す"
  void Command5_Click();          // "一つ戻る"
  // Typed BackSpace in a number being typed: its last digit or point goes, and its last one
  // goes as "一つ戻る" takes it; false when no number is being typed (form2_numbers.cpp).
  bool remove_last_digit();
  // Applies `read_again` to the assembly buffer kept at each term start, so that a step back
  // after a change of mode brings the numbers back as the new mode keeps them.
  void read_kept_buffers_again(const std::function<void(Side&)>& read_again);
  void para_Click(int index);  // operator keys 1 … 6 (the index is the operator code)
  void func_Click(int index);  // function and bracket keys 1 … 15 (the function code)

  // Variable keys, "変数" and the hidden evaluation (form2_variables.cpp).
  void kou_Click(int index);                  // variable key, left click
  void kou_MouseDown(int index, int button);  // variable key, a mouse button pressed
  void Command4_Click();                      // "変数"
  void Command6_Click();                      // hidden "計算コマンド"
  // The name on variable key `slot`; writing it keeps var_count one past the last named slot.
  QString variable_name(int slot) const;
  void set_variable_name(int slot, const QString& name);

  // The keyboard (form2_keyboard.cpp): a word being typed, resolved when it ends; empty when none.
  QString typed_word() const { return typing_.word(); }

  // Saves the state as the start of the current term; every operator key ends with it.
  void push_layout_snapshot();

  // Committing the sides (form2_commit.cpp).
  void Command2_Click();  // "右辺"
  void Command3_Click();  // "左辺"
  void Command7_Click();  // "戻す"
  void default_Click();   // "左辺を固定"
  // Adds the equation to the calculation window's history, names its variable buttons and
  // brings it forward.
  void post_equation();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_design();  // the controls as designed (form2_design.cpp)
  void build_menus();   // the menu bar (form2_design.cpp)
  void Form_Load();
  void connect_handlers();
  void connect_variable_keys();    // form2_variables.cpp
  void connect_commit_handlers();  // form2_commit.cpp
  // The keyboard and the clipboard (form2_keyboard.cpp).
  class TypingKeys;  // the keypad as typing presses it
  void connect_keyboard();
  bool keyboard_event(QEvent& event);   // of the window or any of its focusable controls
  bool key_mouse_press(QEvent& event);  // of a key: a word being typed ends first
  void paste_number();
  void show_typed_word();
  void set_keyboard_tips();
  // The innermost thing open is a power's exponent, so a typed ")" ends the power.
  bool exponent_is_innermost() const;
  // Writes the caption of variable key `slot`, and the tip that names what to type for it.
  void write_variable_key(int slot, const QString& name);
  // Terms 1 … count of the expression in one line ("^(" for a power's start), for the history.
  QString side_text(int count) const;

  // Font sizes the term and operator labels take after a clear, and a term in an exponent.
  static constexpr double kClearedTermPoints = 14;
  static constexpr double kClearedOperatorPoints = 11;
  static constexpr double kExponentPoints = 10;
  static void set_points(QLabel& label, double points);

  Module1& record();
  QLabel& atai(int index) const;
  QLabel& action(int index) const;
  // What operator label `index` shows; the label is drawn from it.
  const QString& operator_text(int index) const;
  void set_operator_text(int index, const QString& text);
  void set_digits(const QString& digits);
  void set_number_keys_enabled(bool enabled);
  bool number_keys_enabled() const;

  // A key that would need a label, cell, group slot or fraction record past the last one.
  void refuse_beyond_limits();
  // A closing bracket ends its term for everything but another ")" or an operator: a number,
  // a variable or a new group keyed there would change or wrap the last term inside the group
  // just closed. True (and told) when the key must be refused.
  bool refuse_after_closing_bracket();
  // What was opened last and is still open (form2_open_brackets.cpp).
  enum class OpenBracket { None, Group, Power };
  OpenBracket innermost_open() const;
  // A side is committed only with its groups and powers closed. True (and told which bracket is
  // open, the innermost) when the commit must be refused.
  bool refuse_open_bracket();
  void report_overflow();

  bool at_top_level();  // no group open
  void write_fraction(const FractionWrite& write);

  TermStart term_start();
  void restore(const TermStart& start);
  // Back to the start of the current term, its label emptied.
  void restart_term();

  Program& program_;
  // The controls the handlers use, by their designed names.
  platform::BoundControl<QPushButton> Command1_{*this, "Command1"};
  platform::BoundControl<QPushButton> Command2_{*this, "Command2"};
  platform::BoundControl<QPushButton> Command3_{*this, "Command3"};
  platform::BoundControl<QPushButton> Command4_{*this, "Command4"};
  platform::BoundControl<QPushButton> Command5_{*this, "Command5"};
  platform::BoundControl<QPushButton> Command6_{*this, "Command6"};
  platform::BoundControl<QPushButton> Command7_{*this, "Command7"};
  platform::BoundControl<QGroupBox> Frame2_{*this, "Frame2"};
  platform::BoundControl<QLabel> Label3_{*this, "Label3"};
  platform::BoundControl<QLabel> Label6_{*this, "Label6"};
  platform::BoundControl<QLabel> TypedWord_{*this, "TypedWord"};
  platform::BoundControl<QAction> default_{*this, "default"};
  platform::BoundArray<QPushButton, kFnTanh + 1> func_{*this, "func"};
  platform::BoundArray<QPushButton, kVarSlots> kou_{*this, "kou"};
  std::array<QLabel*, kCells> atai_{};
  std::array<QLabel*, kCells> action_{};
  std::array<QString, kCells> term_texts_{};
  std::array<QString, kCells> operator_texts_{};
  bool number_keys_enabled_ = true;  // the digit keys take digits (not on a power's placeholder)
  Form2State state_;
  KeyboardTyping typing_;
};

}  // namespace zarukusu
