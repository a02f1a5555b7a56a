// The clear: the keypad starts a new expression. The fraction records stay, since they describe
// the side just committed and are read after it.

#include <algorithm>

#include "windows/assembly/keypad.h"

namespace zarukusu {

void Keypad::clear() {
  Module1& r = record();

  state_.entry_kind = kEntryPlain;
  state_.in_exponent = kFalse;
  state_.groups_opened = 0;
  set_digits({});
  set_number_keys_enabled(true);

  const int used = std::min<int>(r.buffer.term_count, kMaxTerms);
  for (int i = 1; i <= used; ++i) {
    set_term_text(i, {});
    view_.size_term(i, kClearedTermPoints);
    r.buffer.term_value[i] = 0;
    set_operator_text(i, {});
    view_.size_operator(i, kClearedOperatorPoints);
    r.buffer.term_op[i] = 0;
  }
  view_.bring_first_term_forward();

  for (int k = 1; k <= kMaxGroups; ++k) {
    r.buffer.group_func[k] = 0;
    r.buffer.group_first[k] = 0;
    r.buffer.group_last[k] = 0;
    r.work.group_func[k] = 0;
    r.work.group_first[k] = 0;
    r.work.group_last[k] = 0;
    r.buffer.term_var[k] = 0;
  }

  r.buffer.group_count = 0;
  r.buffer.term_count = 1;
  state_.just_closed = kFalse;
  state_.cur_cell = 0;
  state_.power_cell = 0;
  state_.fraction_mode = kFractionNone;
  state_.group_cell.fill(0);
  state_.cell_small.fill(kFalse);
  state_.cell_text.fill(QString());
  state_.next_num_rec = 1;
  state_.next_den_rec = 1;

  // One step back never reaches into the expression before the clear.
  state_.fraction_log.clear();
  state_.undo_stack.assign(1, term_start());
}

}  // namespace zarukusu
