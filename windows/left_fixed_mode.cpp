// The left-side-fixed mode: the equation has no left side to assemble, and the calculation window
// evaluates the right side alone. Both windows show the mode (Form1::show_mode in
// form1_mode.cpp).

#include "engine/module1.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

void Program::set_left_fixed_mode() {
  if (session_.switch_left_fixed_mode()) show_left_fixed_mode();
}

void Program::show_left_fixed_mode() {
  form1().show_mode();
  form2().show_mode();
}

bool Program::left_fixed() const {
  return session_.left_fixed();
}

}  // namespace zarukusu
