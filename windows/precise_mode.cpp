// The double-precision mode: every value a 64-bit double, shown with fifteen significant digits,
// kept across starts. Turning it on or off reads every typed number and every variable value
// again from the text it shows, as if typed again in the new mode: 0.1 typed as a float is 0.1
// as a double, not 0.100000001490116.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/solve_equation.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// A value read again from the text the other mode shows it with, as the record's mode (the new
// one) keeps it. A value that is not a number (a dependent variable without one) stays so; one
// beyond the range of a float has no value in the float mode.
double read_again(const Module1& m, double value) {
  if (!std::isfinite(value)) return value;
  const std::string shown = value_to_text(value, !precise_mode(m));
  return number_kept(m, text_to_number(shown)).value_or(std::numeric_limits<double>::quiet_NaN());
}

// The typed numbers of a side read again, and its variables' terms given their values, which
// were read again before.
void read_side_again(const Module1& m, Side& side) {
  const int terms = std::min<int>(side.term_count, kMaxTerms);
  for (int t = 1; t <= terms; ++t) {
    const int link = side.term_var[t];
    if (link == 0) {
      side.term_value[t] = read_again(m, side.term_value[t]);
    } else if (link >= 1 && link <= kVarSlots) {
      side.term_value[t] = m.var_value[static_cast<std::size_t>(link - 1)];
    }
  }
}

}  // namespace

void Program::set_precise_mode(bool on) {
  if (precise_mode(record()) != on) {
    record().precise = on ? kTrue : kFalse;
    // Every slot, defined or not: a value kept in a free slot comes back with its variable.
    for (double& value : record().var_value) value = read_again(record(), value);
    const auto read_again_in = [this](Side& side) { read_side_again(record(), side); };
    for (Side* side : {&record().buffer, &record().left, &record().right}) read_again_in(*side);
    for (Side& expression : record().var_expr) read_again_in(expression);
    // What a step back on the keypad would bring back.
    if (form2_) form2_->read_kept_buffers_again(read_again_in);
    // The dependent variables computed again from the values read again.
    const int variables = std::clamp<int>(record().var_count, 0, kVarSlots);
    for (int v = 0; v < variables; ++v) {
      if (record().var_is_expr[v] != kFalse) continue;
      recompute_dependent_variables(record(), v, messages_);
      break;
    }
    settings_.set_precise(on);
  }
  form1().show_precision();
}

bool Program::precise() const {
  return precise_mode(record());
}

void Form1::show_precision() {
  const bool on = program_.precise();
  setWindowTitle(on ? kForm1Caption + QStringLiteral("（倍精度）") : kForm1Caption);
  precise_->setChecked(on);
  pp_views_.set_precise(on);
  // The box shows the chosen variable's value as the mode shows it.
  if (program_.session().variable_chosen()) {
    Text1_->setText(
        value_text(program_.record().var_value[program_.session().chosen_variable()], on));
  }
}

void Form1::precise_Click() {
  program_.set_precise_mode(!program_.precise());
}

}  // namespace zarukusu
