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
#include "windows/assembly/keypad.h"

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
// the client area (the central widget) and are placed in twips from its top left corner. What
// the keys do is the Keypad's; the window hands each click to it and draws what it shows.
class Form2 : public platform::DesignedWindow<QMainWindow>,
              public platform::ZoomFollower,
              private KeypadView {
  Q_OBJECT

 public:
  static constexpr double kTermPoints = Keypad::kTermPoints;
  explicit Form2(Program& program);
  ~Form2() override;

  const Form2State& state() const { return keypad_.state(); }

  // The side in progress placed again at the new zoom: each operator right after its term, each
  // term right after the operator before it (form2_operators.cpp).
  void zoom_changed() override;

  // What the other windows ask of the keypad (form2_commit.cpp).
  // "右辺" and "左辺" as the session's committed sides and the mode allow.
  void show_sides() override;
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
  // What term label `index` shows (1 … 20). The label is drawn from the keypad's text, and
  // every change goes through set_term_text, keys and tests alike.
  const QString& term_text(int index) const { return keypad_.term_text(index); }
  void set_term_text(int index, const QString& text) { keypad_.set_term_text(index, text); }

  // Handlers.
  void command_Click(int index);  // number keys 0 … 9, the point key 10
  void atai_Change(int index);    // any term label changed
  void Command1_Click();          // "式を消す"
  void Command5_Click();          // "一つ戻る"
  // Typed BackSpace in a number being typed: its last digit or point goes, and its last one
  // goes as "一つ戻る" takes it; false when no number is being typed.
  bool remove_last_digit() { return keypad_.remove_last_digit(); }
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

  // Committing the sides (form2_commit.cpp).
  void Command2_Click();  // "右辺"
  void Command3_Click();  // "左辺"
  void Command7_Click();  // "戻す"
  void default_Click();   // "左辺を固定"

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
  // Writes the caption of variable key `slot`, and the tip that names what to type for it.
  void write_variable_key(int slot, const QString& name);

  // What the keypad shows, drawn on the labels and keys (form2.cpp, form2_operators.cpp), and
  // what its commits ask of the program (form2_commit.cpp).
  void show_term_text(int index) override;
  void show_operator_text(int index) override;
  void size_term(int index, double points) override;
  void size_operator(int index, double points) override;
  void lay_out_operator(int index, bool ends_power, bool in_exponent) override;
  void bring_first_term_forward() override;
  void show_digits() override;
  void show_number_keys() override;
  void show_undo(bool enabled) override;
  void show_right_side(std::span<const BandCell> cells) override;
  void show_left_side(std::span<const BandCell> cells) override;
  QString post_equation(const QString& left, const QString& right) override;
  void show_equation_taken_back() override;
  void show_left_fixed_mode() override;
  void bring_calculation_forward() override;

  Module1& record();
  QLabel& atai(int index) const;
  QLabel& action(int index) const;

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
  KeyboardTyping typing_;
  Keypad keypad_;
};

}  // namespace zarukusu
