// The work on an equation that spans both windows: posting the one the keypad built, and
// opening a saved one in place of the one on display.

#include <QString>
#include <array>
#include <cstddef>

#include "files/expression_record.h"
#include "files/record_file.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/messages.h"
#include "windows/program.h"
#include "windows/storage/opened_equation.h"

namespace zarukusu {

QString Program::post_equation(const QString& left, const QString& right) {
  session_.post_variable_names();
  return form1().post_equation(left, right);
}

bool Program::open_equation(const OpenedEquation& opened) {
  const files::ExpressionFile& file = opened.file;
  // The cells first: the record checks the file's bounds once more before it takes anything.
  try {
    files::apply_record(file, record());
  } catch (const files::RecordError& error) {
    texts::show_error(QString::fromUtf8(error.what()));
    return false;
  }

  Form1& calculation = form1();
  Form2& assembly = form2();
  // The equation on display is a whole one: the assembly window starts a new right side only
  // after "戻す".
  session_.commit_right();
  assembly.show_sides();
  calculation.forget_chosen_variable();
  calculation.show_right_side(opened.right_cells);
  calculation.show_left_side(opened.left_cells);
  if (file.left_fixed != left_fixed()) calculation.default_Click();

  const int var_count = static_cast<int>(file.variables.size());
  for (int v = 0; v < var_count && v < kVarSlots; ++v) {
    const QString& name = file.variables[static_cast<std::size_t>(v)].name;
    session_.name_button(v, name);
    assembly.show_variable_key_name(v, name);
  }

  // Every named variable with its value. A button past the file's variables that still
  // carries a name from an earlier equation is shown and listed too.
  session_.post_button_names();
  calculation.post_equation(opened.left_text, opened.right_text);
  return true;
}

}  // namespace zarukusu
