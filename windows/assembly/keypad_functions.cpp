// The function and bracket keys: they open groups of terms, and ")" closes the innermost one.
// Closed groups keep slots 1 … group_count in the order they were closed; open groups wait in
// the slots above, the most recent at group_count + 1.

#include <algorithm>

#include "windows/assembly/function_captions.h"
#include "windows/assembly/keypad.h"
#include "windows/messages.h"

namespace zarukusu {

bool Keypad::refuse_after_closing_bracket() {
  if (state_.just_closed != kTrue) return false;
  texts::show(texts::kOperatorAfterBracket);
  return true;
}

// Each key empties the digit string: digits typed into the term before it no longer count.
void Keypad::function_key(int index) {
  Module1& r = record();
  const int t = r.buffer.term_count;
  const QString caption = function_caption(index);

  if (index == kFnClose) {
    if (r.buffer.group_count >= state_.groups_opened) {
      texts::show(texts::kNoClosingBracket);
      return;
    }
    // A group opened right after a division ends the denominator.
    const bool ends_denominator = state_.fraction_mode == kFractionGroup;
    if (ends_denominator && state_.next_den_rec > kMaxFractions) {
      refuse_beyond_limits();
      return;
    }
    set_digits({});
    set_term_text(t, term_text(t) + caption);
    const int slot = r.buffer.group_count + 1;
    r.buffer.group_last[slot] = static_cast<std::int16_t>(t);
    r.buffer.group_count = static_cast<std::int16_t>(slot);
    state_.just_closed = kTrue;
    if (ends_denominator) {
      write_fraction({FractionField::DenLast, state_.next_den_rec, state_.cur_cell});
      ++state_.next_den_rec;
      state_.fraction_mode = kFractionNone;
    }
  } else {
    if (refuse_after_closing_bracket()) return;
    // The waiting groups move up one slot to make room at group_count + 1.
    const int waiting = std::max(0, state_.groups_opened - r.buffer.group_count);
    const int outermost = r.buffer.group_count + waiting + 1;
    if (outermost > kMaxGroups) {
      refuse_beyond_limits();
      return;
    }
    set_digits({});
    set_term_text(t, term_text(t) + caption);
    for (int slot = outermost - 1; slot > r.buffer.group_count; --slot) {
      r.buffer.group_first[slot + 1] = r.buffer.group_first[slot];
      r.buffer.group_func[slot + 1] = r.buffer.group_func[slot];
      state_.group_cell[slot + 1] = state_.group_cell[slot];
    }
    const int slot = r.buffer.group_count + 1;
    r.buffer.group_first[slot] = static_cast<std::int16_t>(t);
    r.buffer.group_func[slot] = static_cast<std::int16_t>(index);
    state_.group_cell[slot] = state_.cur_cell;
    ++state_.groups_opened;
    // Whatever the nesting, a group that starts a denominator ends it when it closes.
    if (t >= 2 && r.buffer.term_op[t - 1] == kOpDivide) state_.fraction_mode = kFractionGroup;
  }
  // A variable keyed next is appended to the label rather than replacing it.
  state_.entry_kind = kEntryFunction;
}

}  // namespace zarukusu
