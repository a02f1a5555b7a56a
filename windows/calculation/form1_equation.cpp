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
  Text1_->setText(value);
  int key_ascii = kKeyEnter;
  Text1_KeyPress(key_ascii);

  // A value the chosen variable cannot hold is refused, and the box shows the old value
  // again: nothing was computed at this one.
  if (program_.session().variable_chosen() && value_refused_) return std::nullopt;
  // A computation that reached no number may leave an older answer in view, which is not this
  // value's.
  const LastAnswer& answer = program_.session().answer();
  if (!answer.answered()) return std::nullopt;
  // In the double-precision mode every digit of the result, more than Answer's fifteen; in the
  // float mode the float as Answer shows it.
  if (program_.precise()) return answer.value();
  return text_to_number(answer.text().toStdString());
}

void Form1::forget_chosen_variable() {
  program_.session().forget_chosen_variable();
  Text1_->clear();
  Label4_->clear();
  Label5_->clear();
}

void Form1::show_variable_buttons() {
  const Session& session = program_.session();
  for (int v = 0; v < kVarSlots; ++v) {
    auto& button = hensu_[v];
    button.setText(session.button_name(v));
    button.setVisible(session.button_shown(v));
  }
}

QString Form1::chosen_variable_name() const {
  const Session& session = program_.session();
  if (!session.variable_chosen()) return {};
  return session.button_name(session.chosen_variable());
}

QString Form1::unknown_name() const {
  if (program_.left_fixed()) return {};
  // The name the button shows, when a shown variable carries it.
  const QString offered = unknown_caption();
  const Session& session = program_.session();
  for (int i = 0; i < kVarSlots; ++i) {
    if (session.button_shown(i) && session.button_name(i) == offered) return offered;
  }
  return {};
}

QString Form1::post_equation(const QString& left, const QString& right) {
  equation_left_ = left;
  equation_right_ = right;
  auto& history = *List2_;
  history.addItem(kHistoryRule);
  history.addItem(left + '=' + right);

  const Module1& r = program_.record();
  Session& session = program_.session();
  QString vars = QStringLiteral("(");
  for (int v = 0; v < kVarSlots; ++v) {
    if (!session.button_shown(v)) continue;
    vars += session.button_name(v) + '=' +
            number_shown(r, r.var_value[static_cast<std::size_t>(v)]) + '/';
  }
  show_variable_buttons();
  if (vars.endsWith('/')) vars.chop(1);
  vars += ')';
  history.addItem(vars);

  session.set_equation_posted(true);
  show_equation_posted();
  return vars;
}

QString Form1::equation_line() const {
  if (!program_.session().equation_posted() || equation_right_.isEmpty()) return {};
  // The left side of this mode is only the value sought.
  if (program_.left_fixed()) return equation_right_;
  return equation_left_ + '=' + equation_right_;
}

void Form1::show_equation_posted() {
  Command3_->setEnabled(program_.session().equation_posted());
  refresh_copy_equation();
}

}  // namespace zarukusu
