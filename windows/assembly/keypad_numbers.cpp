// Number entry: the digit and point keys write the number of the current term.

#include <optional>

#include "engine/engine.h"
#include "windows/assembly/keypad.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"

namespace zarukusu {

namespace {

constexpr int kPointKey = 10;

}  // namespace

void Keypad::digit_key(int index) {
  if (refuse_after_closing_bracket()) return;
  Module1& r = record();
  const int t = r.buffer.term_count;
  // The point key shows a full-width point but types the ordinary one.
  const QString typed = index == kPointKey ? QStringLiteral(".") : QString::number(index);

  if (state_.entry_kind == kEntryVariable) {
    // A number typed after a variable replaces it.
    set_digits(typed);
    set_term_text(t, typed);
    r.buffer.term_var[t] = 0;
    state_.entry_kind = kEntryPlain;
  } else {
    set_digits(digits() + typed);
    set_term_text(t, term_text(t) + typed);
    if (index == kPointKey) return;
  }

  // Only the leading number counts: a second point ends it.
  const std::optional<double> value = number_kept(r, text_to_number(digits().toStdString()));
  if (!value) {
    report_overflow();
    return;
  }
  r.buffer.term_value[t] = *value;
}

bool Keypad::remove_last_digit() {
  const QString typed = digits();
  if (typed.isEmpty()) return false;
  if (typed.size() == 1) {
    step_back();
    return true;
  }
  Module1& r = record();
  const int t = r.buffer.term_count;
  set_digits(typed.chopped(1));
  set_term_text(t, term_text(t).chopped(1));
  // Fewer digits never leave the range the longer number fitted.
  r.buffer.term_value[t] = number_kept(r, text_to_number(digits().toStdString())).value_or(0);
  return true;
}

void Keypad::report_overflow() {
  texts::show(texts::kOverflow);
  // The term starts afresh, digit string included, so the same failure does not repeat.
  restart_term();
  record().buffer.term_value[record().buffer.term_count] = 0;
}

}  // namespace zarukusu
