// The commit keys of the assembly window, and what a commit asks of the program: the
// calculation window shows the sides and the equation (Program's cross-window work).

#include <QAction>
#include <QPushButton>

#include "windows/assembly/form2.h"
#include "windows/program.h"

namespace zarukusu {

void Form2::connect_commit_handlers() {
  connect(&*Command2_, &QPushButton::clicked, this, &Form2::Command2_Click);
  connect(&*Command3_, &QPushButton::clicked, this, &Form2::Command3_Click);
  connect(&*Command7_, &QPushButton::clicked, this, &Form2::Command7_Click);
  // The check mark is the mode's: only show_mode moves it, so the toggle the menu
  // makes on its own is taken back before the handler runs.
  auto& mode_item = *default_;
  connect(&mode_item, &QAction::triggered, this, [this, &mode_item](bool checked) {
    mode_item.setChecked(!checked);
    default_Click();
  });
}

void Form2::Command2_Click() {
  keypad_.commit_right();
}

void Form2::Command3_Click() {
  keypad_.commit_left();
}

void Form2::Command7_Click() {
  keypad_.take_back();
}

void Form2::default_Click() {
  keypad_.switch_mode();
}

void Form2::show_sides() {
  const Session& session = program_.session();
  Command2_->setEnabled(!session.right_committed());
  Command3_->setEnabled(!session.left_committed() && !program_.left_fixed());
}

void Form2::set_undo_enabled(bool enabled) {
  Command7_->setEnabled(enabled);
}

void Form2::show_undo(bool enabled) {
  set_undo_enabled(enabled);
}

void Form2::show_variable_key_name(int slot, const QString& name) {
  write_variable_key(slot, name);
}

void Form2::show_mode() {
  show_sides();
  default_->setChecked(program_.left_fixed());
}

void Form2::show_right_side(std::span<const BandCell> cells) {
  program_.show_right_side(cells);
}

void Form2::show_left_side(std::span<const BandCell> cells) {
  program_.show_left_side(cells);
}

QString Form2::post_equation(const QString& left, const QString& right) {
  return program_.post_equation(left, right);
}

void Form2::show_equation_taken_back() {
  program_.show_equation_taken_back();
}

void Form2::show_left_fixed_mode() {
  program_.show_left_fixed_mode();
}

void Form2::bring_calculation_forward() {
  program_.bring_calculation_forward();
}

}  // namespace zarukusu
