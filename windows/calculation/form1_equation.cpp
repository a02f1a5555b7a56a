// What the other windows ask of the calculation window: an equation posted to it, a value
// entered as typed, its variable buttons, its mode and the equation it shows.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/engine.h"
#include "platform/events.h"
#include "windows/calculation/form1.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

const QString kHistoryRule = QStringLiteral("----------");

}  // namespace

std::optional<double> Form1::enter_value(const QString& value) {
  auto& text1 = *Text1_;
  text1.setText(value);
  int key_ascii = kKeyEnter;
  Text1_KeyPress(key_ascii);

  // A value the chosen variable cannot hold is refused, and the box shows the old value
  // again: nothing was computed at this one.
  if (program_.session().variable_chosen() && text1.text() != value) return std::nullopt;
  // A computation that reached no number may leave an older answer in view, which is not this
  // value's.
  if (!answered_) return std::nullopt;
  // In the double-precision mode every digit of the result, more than Answer's fifteen; in the
  // float mode the float as Answer shows it.
  if (program_.precise()) return answer_value_;
  return text_to_number(answer_text_.toStdString());
}

void Form1::forget_chosen_variable() {
  program_.session().forget_chosen_variable();
  Text1_->clear();
  Label4_->clear();
  Label5_->clear();
}

QString Form1::variable_name(int v) const {
  return hensu_[v].text();
}

void Form1::set_variable_name(int v, const QString& name) {
  hensu_[v].setText(name);
}

bool Form1::variable_shown(int v) const {
  return !hensu_[v].isHidden();
}

QString Form1::chosen_variable_name() const {
  if (!program_.session().variable_chosen()) return {};
  return variable_name(program_.session().chosen_variable());
}

QString Form1::unknown_name() const {
  if (program_.left_fixed()) return {};
  const QString offered = Command1_->text();
  for (int i = 0; i < kVarSlots; ++i) {
    if (variable_shown(i) && variable_name(i) == offered) return offered;
  }
  return {};
}

QString Form1::post_equation(const QString& left, const QString& right,
                             const std::array<QString, kVarSlots>& names) {
  equation_left_ = left;
  equation_right_ = right;
  auto& history = *List2_;
  history.addItem(kHistoryRule);
  history.addItem(left + '=' + right);

  const Module1& r = program_.record();
  QString vars = QStringLiteral("(");
  for (int v = 0; v < kVarSlots; ++v) {
    auto& button = hensu_[v];
    const QString& name = names[static_cast<std::size_t>(v)];
    if (name.isEmpty()) {
      button.hide();
      continue;
    }
    button.setText(name);
    button.show();
    vars += name + '=' + number_shown(r, r.var_value[static_cast<std::size_t>(v)]) + '/';
  }
  if (vars.endsWith('/')) vars.chop(1);
  vars += ')';
  history.addItem(vars);

  set_fraction_enabled(true);
  return vars;
}

QString Form1::equation_line() const {
  // The fraction key is enabled exactly while an equation is complete.
  if (!Command3_->isEnabledTo(this) || equation_right_.isEmpty()) return {};
  // The left side of this mode is only the value sought.
  if (program_.left_fixed()) return equation_right_;
  return equation_left_ + '=' + equation_right_;
}

void Form1::set_fraction_enabled(bool enabled) {
  // The key is enabled exactly while an equation is complete, and so is its copy.
  Command3_->setEnabled(enabled);
  refresh_copy_equation();
}

}  // namespace zarukusu
