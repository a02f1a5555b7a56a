// Choosing a variable and typing its value, storing typed values into the variable table and
// the equation, and choosing the unknown.

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/solve_equation.h"
#include "platform/events.h"
#include "platform/fitted_text.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"
#include "windows/pp/pp_panel.h"
#include "windows/program.h"

namespace zarukusu {

void Form1::connect_entry_handlers() {
  connect(&hensu_[0], &QPushButton::clicked, this, [this] { hensu_Click(0); });
  auto& unknown_button = *Command1_;
  connect(&unknown_button, &QPushButton::clicked, this, &Form1::Command1_Click);
  // Fifteen digits and an exponent are wider than the box: they show whole, smaller.
  platform::keep_text_fitted(*Text1_);
  // The second press of a double click arrives as a double click of its own.
  watch_mouse_down(
      unknown_button, [this](int button) { Command1_MouseDown(button); },
      /*double_clicks=*/true);

  auto& text1 = *Text1_;
  ControlEvents::watch(text1, [this](QEvent& event) {
    if (event.type() == QEvent::FocusIn) Text1_GotFocus();
    if (event.type() == QEvent::FocusOut) Text1_LostFocus();
    if (event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == Qt::Key_Down) {
      Text1_KeyDown(kKeyDown);
    }
    return false;
  });
  watch_key_press(text1, [this](int& key_ascii) { Text1_KeyPress(key_ascii); });
}

void Form1::connect_hidden_entry_handlers() {
  for (int i = 1; i < kVarSlots; ++i) {
    connect(&hensu_[i], &QPushButton::clicked, this, [this, i] { hensu_Click(i); });
  }
}

bool Form1::left_fixed_mode() const {
  return program_.left_fixed();
}

void Form1::hensu_Click(int index) {
  const Module1& m = program_.record();
  Session& session = program_.session();
  session.choose_variable(index);
  Label4_->setText(session.button_name(index) + QStringLiteral("＝"));
  Label5_->setText(QString::fromStdString(m.var_detail[index]));
  auto& text1 = *Text1_;
  text1.setText(shown_value(m.var_value[index]));
  text1.selectAll();
  text1.setFocus();
}

void Form1::Text1_GotFocus() {
  // A dependent variable takes its value from its expression, never from the keyboard.
  const int chosen = program_.session().chosen_variable();
  Text1_->setReadOnly(program_.record().var_expr[chosen].term_count != 0);
}

void Form1::Text1_KeyDown(int key_code) {
  if (key_code != kKeyDown) return;
  if (program_.session().button_shown(0)) hensu_[0].setFocus();
}

void Form1::Text1_LostFocus() {
  commit_value();
}

void Form1::Text1_KeyPress(int& key_ascii) {
  if (key_ascii != kKeyEnter || !program_.session().variable_chosen()) return;

  value_refused_ = !commit_value();
  if (!value_refused_) {
    const bool fixed = left_fixed_mode();
    if (fixed) {
      compute_right_side();
    } else {
      Command2_Click();
    }
    // The new result and a note when the search saw other roots than the one shown; a
    // computation that reached none says so as the answer box does for a value that is no
    // number, never with the older answer still in view.
    const int chosen = program_.session().chosen_variable();
    QString line = program_.session().button_name(chosen) + QStringLiteral("=") +
                   shown_value(program_.record().var_value[chosen]) + QStringLiteral("→");
    if (!fixed) line += unknown_caption() + QStringLiteral("=");
    const LastAnswer& answer = program_.session().answer();
    const QString result =
        answer.answered() ? answer.text() : shown_value(std::numeric_limits<double>::quiet_NaN());
    add_history_line(line + result + answer.roots_note());
  }

  // While the PP panel is shown its runs drive this box, and the focus stays where it is.
  if (pp_panel_ == nullptr || !pp_panel_->is_open()) {
    auto& text1 = *Text1_;
    text1.selectAll();
    text1.setFocus();
  }
  key_ascii = 0;
}

void Form1::Command1_Click() {
  if (left_fixed_mode()) {
    compute_right_side();
    return;
  }
  if (!program_.session().offer_next_unknown()) return;
  Command2_->setEnabled(true);
  Command1_->setText(unknown_caption());
}

int Form1::offered_unknown() const {
  // The variable on the button; before the first offer, the last one defined.
  const int offered = program_.session().offered_unknown();
  return offered >= 0 ? offered : program_.record().var_count - 1;
}

QString Form1::unknown_caption() const {
  if (left_fixed_mode()) return QStringLiteral("右辺");
  const QString& offered = program_.session().offered_name();
  return offered.isEmpty() ? QStringLiteral("変数選択") : offered;
}

void Form1::Command1_MouseDown(int button) {
  if (button != kRightButton) return;
  const int offered = offered_unknown();
  // Without a defined variable there is no unknown to clear.
  if (offered < 0 || offered >= kVarSlots) return;
  program_.record().var_value[offered] = 0;
}

bool Form1::commit_value() {
  Module1& m = program_.record();
  auto& text1 = *Text1_;
  const int var = program_.session().chosen_variable();
  const QString shown = shown_value(m.var_value[var]);
  // The text as shown: also a dependent variable whose expression had no value keeps it.
  if (text1.text() == shown) return true;

  const std::optional<double> typed =
      number_kept(m, text_to_number(platform::number_text(text1.text())));
  if (!typed) {
    // The old value goes back before the message box takes the focus, so that the commit the
    // lost focus starts finds nothing to do.
    text1.setText(shown);
    texts::show(texts::kOverflow);
    return false;
  }
  const double value = *typed;
  if (value == m.var_value[var]) return true;

  m.var_value[var] = value;
  recompute_dependent_variables(m, var, program_.messages());
  return true;
}

void Form1::variable_value_changed(int var) {
  if (var < 0 || var >= kVarSlots) return;
  Module1& m = program_.record();
  recompute_dependent_variables(m, var, program_.messages());
  // The box must not hold the old value: leaving it would type that back in.
  const Session& session = program_.session();
  if (session.variable_chosen() && var == session.chosen_variable()) {
    Text1_->setText(shown_value(m.var_value[var]));
  }
}

}  // namespace zarukusu
