// The work one window's handler does in another: the windows ask the Program, and the Program
// tells each window that shows the part that changed.

#include <QString>

#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

void Program::show_right_side(std::span<const BandCell> cells) {
  form1().show_right_side(cells);
}

void Program::show_left_side(std::span<const BandCell> cells) {
  form1().show_left_side(cells);
}

void Program::show_equation_taken_back() {
  form2().show_sides();
  Form1& calculation = form1();
  calculation.show_equation_posted();
  // In the left-side-fixed mode the placeholder stays as the left side.
  calculation.clear_sides(/*keep_left_first=*/left_fixed());
}

void Program::bring_calculation_forward() {
  Form1& calculation = form1();
  calculation.show();
  calculation.raise();
  calculation.activateWindow();
}

void Program::open_keypad(bool equation_on_display) {
  Form2& assembly = form2();
  // An equation on display (opened from a file, say) can be taken back from the keypad.
  if (equation_on_display) assembly.set_undo_enabled(true);
  assembly.show();
  assembly.raise();
  assembly.activateWindow();
}

void Program::calculation_window_closed() {
  // The keypad's own close only hides it; a keypad never loaded stays unloaded.
  if (form2_loaded()) form2().close();
  end();
}

void Program::set_windows_enabled(bool enabled) {
  form1().setEnabled(enabled);
  if (form2_loaded()) form2().setEnabled(enabled);
}

void Program::name_variable(int slot, const QString& name) {
  form2().set_variable_name(slot, name);
}

void Program::variable_value_changed(int slot) {
  form1().variable_value_changed(slot);
}

files::ExpressionFile Program::shown_equation() {
  return form1().shown_equation();
}

QString Program::finished_expression_text() {
  return form2().finished_expression_text();
}

}  // namespace zarukusu
