// The left-side-fixed mode: the equation has no left side to assemble, and the calculation window
// evaluates the right side alone. Both windows show the mode (Form1::show_mode in
// form1_mode.cpp).

#include "engine/module1.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

void Program::set_left_fixed_mode() {
  if (record().left_fixed == kTrue) {
    record().left_fixed = kFalse;
  } else if (record().left_fixed == kFalse) {
    record().left_fixed = kTrue;
  } else {
    return;  // neither: a broken record, which no window shows as a mode
  }
  session_.forget_left_side();
  // The unknown's button shows its own caption again until the next offer.
  session_.withdraw_offered_name();
  form1().show_mode();
  form2().show_mode();
}

bool Program::left_fixed() const {
  return record().left_fixed == kTrue;
}

}  // namespace zarukusu
