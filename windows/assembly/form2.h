#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>

#include "engine/module1.h"
#include "windows/assembly/form2_state.h"
#include "windows/calculation/find_control.h"

class QCloseEvent;
class QLabel;
class QWidget;

namespace zarukusu {

class Program;

// The assembly window: the keypad on which one side at a time is built. Its controls live on
// the client area (the central widget) and are placed in twips from its top left corner.
class Form2 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form2(Program& program);
  ~Form2() override;

  // The client area that holds the controls.
  QWidget& client() const { return *client_; }

  // Controls by their designed names; a missing one throws (see find_control).
  template <typename T>
  T& control(const QString& name) const {
    return find_control<T>(*this, name);
  }
  template <typename T>
  T& element(const char* array_name, int index) const {
    return find_element<T>(*this, array_name, index);
  }

  const Form2State& state() const { return state_; }
  // The hidden digit string: what was typed for the number of the current term.
  QString digits() const;

  // Handlers.
  void command_Click(int index);  // number keys 0 … 9, the point key 10
  void atai_Change(int index);    // any term label changed
  void Command1_Click();          // "式を消す"
  void Command5_Click();          // "一つ戻る"
  void para_Click(int index);     // operator keys 1 … 6 (the index is the operator code)
  void func_Click(int index);     // function and bracket keys 1 … 15 (the function code)

  // Variable keys, "変数" and the hidden evaluation (form2_variables.cpp).
  static constexpr int kLeftButton = 1;  // mouse-button codes of kou_MouseDown
  static constexpr int kRightButton = 2;
  static constexpr int kMiddleButton = 4;
  void kou_Click(int index);                  // variable key, left click
  void kou_MouseDown(int index, int button);  // variable key, a mouse button pressed
  void Command4_Click();                      // "変数"
  void Command6_Click();                      // hidden "計算コマンド"
  // The name on variable key `slot`; writing it keeps var_count one past the last named slot.
  QString variable_name(int slot) const;
  void set_variable_name(int slot, const QString& name);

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
  QString side_text() const;       // the expression in one line, for the history

  // Font sizes the term and operator labels take after a clear, and a term in an exponent.
  static constexpr double kClearedTermPoints = 14;
  static constexpr double kClearedOperatorPoints = 11;
  static constexpr double kExponentPoints = 10;
  static void set_points(QLabel& label, double points);

  Module1& record();
  QLabel& atai(int index) const;
  QLabel& action(int index) const;
  void set_term_text(int index, const QString& text);  // every change of a term label
  void set_digits(const QString& digits);
  void set_number_keys_enabled(bool enabled);
  bool number_keys_enabled() const;

  // A key that would need a label, cell, group slot or fraction record past the last one.
  void refuse_beyond_limits();
  // A closing bracket ends its term for everything but another ")" or an operator: a number,
  // a variable or a new group keyed there would change or wrap the last term inside the group
  // just closed. True (and told) when the key must be refused.
  bool refuse_after_closing_bracket();
  // The value a digit string stands for in a term; none when it does not fit a float.
  static std::optional<float> digits_value(const QString& digits);
  void report_overflow();

  bool at_top_level();  // no group open
  void write_fraction(const FractionWrite& write);

  TermStart term_start();
  void restore(const TermStart& start);
  // Back to the start of the current term, its label emptied.
  void restart_term();

  Program& program_;
  QWidget* client_;
  std::array<QLabel*, kCells> atai_{};
  std::array<QLabel*, kCells> action_{};
  QFont designed_term_font_;  // of a term label never used
  Form2State state_;
};

}  // namespace zarukusu
