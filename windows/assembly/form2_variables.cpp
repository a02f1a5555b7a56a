// Variable terms: the variable keys put a defined variable into the current term or open the
// variable settings for their slot; "変数" turns the expression into a new variable; the hidden
// command evaluates the expression into the heading.

#include <QLabel>
#include <QPushButton>

#include "engine/engine.h"
#include "platform/events.h"
#include "platform/fitted_text.h"
#include "platform/message_box.h"
#include "windows/assembly/form2.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"

namespace zarukusu {

void Form2::connect_variable_keys() {
  for (int v = 0; v < kVarSlots; ++v) {
    auto& key = kou_[v];
    connect(&key, &QPushButton::clicked, this, [this, v] { kou_Click(v); });
    watch_mouse_down(key, [this, v](int button) { kou_MouseDown(v, button); });
  }
  connect(&*Command4_, &QPushButton::clicked, this, &Form2::Command4_Click);
  connect(&*Command6_, &QPushButton::clicked, this, &Form2::Command6_Click);
}

QString Form2::variable_name(int slot) const {
  return program_.session().variable_name(slot);
}

void Form2::set_variable_name(int slot, const QString& name) {
  write_variable_key(slot, name);
  // var_count is one past the last named slot, so that the next new variable never takes a
  // named slot and every named one is saved, however the names were written or erased.
  record().var_count = static_cast<std::int16_t>(program_.session().variable_count());
}

void Form2::kou_Click(int index) {
  keypad_.variable_key(index);
}

void Form2::kou_MouseDown(int index, int button) {
  if (button != kRightButton) return;
  if (index > 0 && variable_name(index - 1).isEmpty()) {
    texts::show(texts::kChooseFromLeft);
    return;
  }
  record().edit_var_index = static_cast<std::int16_t>(index);
  program_.variable_windows().show_form3();
}

void Form2::Command4_Click() {
  if (record().var_count >= kVarSlots) {
    texts::show(texts::kNoMoreVariables);
    return;
  }
  evaluate_expression(record(), program_.messages());
  program_.variable_windows().show_form4();
}

void Form2::Command6_Click() {
  evaluate_expression(record(), program_.messages());
  Label3_->setText(number_shown(record(), record().calc_result));
  platform::fit_text(*Label3_);
}

}  // namespace zarukusu
