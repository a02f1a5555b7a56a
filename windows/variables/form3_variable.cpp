// Accepting and erasing the variable of the slot being edited.

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/engine.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"
#include "windows/variables/form3.h"

namespace zarukusu {

namespace {

// Mantissa × 10 ^ power, computed in 64 bits, as the record's mode keeps it; none when the
// product leaves the range of the mode's numbers.
std::optional<double> scaled_value(const Module1& r, const QString& mantissa,
                                   const QString& power) {
  const double m = text_to_number(platform::number_text(mantissa));
  const double p = text_to_number(platform::number_text(power));
  // Zero stays zero whatever the power, even one whose 64-bit value overflows.
  const double value = m == 0 ? 0.0 : m * std::pow(10.0, p);
  return number_kept(r, value);
}

}  // namespace

void Form3::Command2_Click() {
  const std::optional<double> value = scaled_value(record(), Text1_->text(), Text2_->text());
  if (!value) {
    // Nothing is written: the variable keeps its old value and the window stays open.
    texts::show(texts::kOverflow);
    return;
  }

  const int v = slot();
  const QString name = Combo1_->currentText();
  const bool was_free = program_.session().variable_name(v).isEmpty();
  program_.name_variable(v, name);

  Module1& r = record();
  const auto cell = static_cast<std::size_t>(v);
  const bool value_changed = r.var_value[cell] != *value;
  r.var_value[cell] = *value;
  r.var_detail[cell] = Text3_->text().toStdString();
  // A variable defined in a free slot holds a plain value: an expression left there by a
  // variable erased earlier must not recompute it.
  if (was_free && !name.isEmpty()) r.var_is_expr[cell] = kFalse;
  // The equation computes with the new value at once, as with one typed into the value box.
  if (value_changed) program_.variable_value_changed(v);

  accept();
}

void Form3::Command4_Click() {
  auto& name = *Combo1_;
  if (name.currentText().isEmpty()) return;
  // Only the fields are emptied: the key keeps its name until OK writes the empty one, so the
  // close box leaves the variable as it was.
  name.setEditText(QString());
  Text1_->setText(QStringLiteral("0"));
  Text2_->setText(QStringLiteral("0"));
  Text3_->clear();
  name.setFocus();
}

}  // namespace zarukusu
