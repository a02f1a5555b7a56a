// What is still open in the expression being built: groups wait for their ")", powers for their
// ")乗終わり". A side is committed only whole, since the evaluation would cut an open group or
// power short without a word.

#include "windows/assembly/function_captions.h"
#include "windows/assembly/keypad.h"
#include "windows/messages.h"

namespace zarukusu {

// Powers are counted from the operators themselves, so that a power inside an exponent is told
// apart as well; open groups wait above the closed ones, the innermost at group_count + 1.
Keypad::OpenBracket Keypad::innermost_open() const {
  const Module1& r = record();
  const bool group_open = state_.groups_opened > r.buffer.group_count;
  int base = 0;  // the term the innermost open power starts after
  int ended = 0;
  for (int i = r.buffer.term_count - 1; i >= 1 && base == 0; --i) {
    if (r.buffer.term_op[i] == kOpPowerEnd) {
      ++ended;
    } else if (r.buffer.term_op[i] == kOpPowerStart) {
      if (ended == 0) {
        base = i;
      } else {
        --ended;
      }
    }
  }
  if (base == 0) return group_open ? OpenBracket::Group : OpenBracket::None;
  if (!group_open) return OpenBracket::Power;
  // A group opened in the base's term or before it was opened before the power started.
  return r.buffer.group_first[r.buffer.group_count + 1] <= base ? OpenBracket::Power
                                                                : OpenBracket::Group;
}

bool Keypad::exponent_is_innermost() const {
  return innermost_open() == OpenBracket::Power;
}

bool Keypad::refuse_open_bracket() {
  switch (innermost_open()) {
    case OpenBracket::None:
      return false;
    case OpenBracket::Group: {
      const Module1& r = record();
      const int code = r.buffer.group_func[r.buffer.group_count + 1];
      texts::show(texts::kGroupOpen, {function_caption(code)});
      return true;
    }
    case OpenBracket::Power:
      texts::show(texts::kPowerOpen);
      return true;
  }
  return false;
}

}  // namespace zarukusu
