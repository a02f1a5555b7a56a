// Computing: the unknown from the two sides of the equation, or the right side alone in the
// left-side-fixed mode. The session's answer computes (last_answer.h); this shows it.

#include <QLabel>
#include <QPushButton>

#include "platform/disabled_reason.h"
#include "platform/fitted_text.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

QString Form1::shown_value(double value) const {
  return value_text(value, program_.precise());
}

void Form1::connect_compute_handlers() {
  connect(&*Command2_, &QPushButton::clicked, this, &Form1::Command2_Click);
  platform::explain_when_disabled(*Command2_, [this] {
    return program_.left_fixed()
               ? QStringLiteral("左辺を固定しているあいだは、「右辺」で右辺の値を計算します")
               : QStringLiteral("先に「変数選択」で求める変数を選んでください");
  });
}

void Form1::compute_right_side() {
  program_.session().answer().compute_right_side(program_.record(), program_.messages());
  show_answer();
}

void Form1::Command2_Click() {
  LastAnswer& answer = program_.session().answer();
  if (answer.compute_unknown(program_.record(), offered_unknown(), program_.messages())) {
    show_answer();
  }
}

void Form1::show_answer() {
  const LastAnswer& last = program_.session().answer();
  auto& answer = *Answer_;
  answer.setText(last.text());
  platform::fit_text(answer);
  // A selection in the old answer must not outlive it: the label would still report the old
  // text's selected part.
  answer.setSelection(0, 0);
  answer.setToolTip(last.roots());
}

}  // namespace zarukusu
