// Variable terms: a variable key puts a named variable into the current term.

#include "windows/assembly/keypad.h"
#include "windows/messages.h"
#include "windows/session.h"

namespace zarukusu {

namespace {

// The term after a power's end is the power's placeholder, which the power's value overwrites.
bool is_power_placeholder(const Side& buffer) {
  const int t = buffer.term_count;
  return t >= 2 && buffer.term_op[static_cast<std::size_t>(t - 1)] == kOpPowerEnd;
}

}  // namespace

void Keypad::variable_key(int index) {
  const QString name = session_.variable_name(index);
  if (name.isEmpty()) return;
  if (refuse_after_closing_bracket()) return;
  Module1& r = record();
  // A variable there would be lost, as ")乗終わり" is a closing bracket: an operator comes first.
  if (is_power_placeholder(r.buffer)) {
    texts::show(texts::kOperatorAfterBracket);
    return;
  }
  const int t = r.buffer.term_count;
  // After a function or bracket key the name joins its opening; otherwise it replaces whatever
  // was typed into the term. The digit string stays as it was.
  set_term_text(t, state_.entry_kind == kEntryFunction ? term_text(t) + name : name);
  r.buffer.term_value[t] = r.var_value[static_cast<std::size_t>(index)];
  r.buffer.term_var[t] = static_cast<std::int16_t>(index + 1);
  state_.entry_kind = kEntryVariable;
}

}  // namespace zarukusu
