#pragma once

// Driving the save window and the open and delete panel, and reading back what the windows show
// of an equation.

#include <QString>
#include <QStringList>
#include <vector>

#include "files/expression_file.h"
#include "support/ui_fixture.h"

namespace zarukusu {
class Form1;
class Form5;
}  // namespace zarukusu

namespace zarukusu::testing {

// Puts `equation` on display as if it had been assembled: its cells in the record, its labels
// (0 … n, the last the end cell) on both sides of the calculation window, its names on the
// variable buttons and keys, and the mode it holds.
void show_equation(Program& program, const files::ExpressionFile& equation);

// Everything a person sees of the equation, one line per control, so that two states can be
// compared and a difference read at a glance.
QStringList shown_state(Program& program);
// What the record holds of the equation, in the shape of an expression file (no labels, names).
files::ExpressionFile held_equation(Program& program);
QStringList history(Program& program);

// Saves through the save window, as a person types and clicks.
void save_as(Program& program, const QString& title, const QString& file_name);
// The save window after "保存"; null when it is closed.
Form5* open_save_window(Program& program);
// "読み出し": the titles listed.
QStringList list_titles(Program& program);
// Chooses list entry `row` with the mouse.
void choose_entry(Program& program, int row);
void click(Form1& form, const char* button);

// An index entry and its expression file, written by the format layer.
void put_saved(const QString& title, const QString& file_name,
               const files::ExpressionFile& equation);

class StorageWindowTest : public UiTest {
 protected:
  Form1& form1();  // shown
};

}  // namespace zarukusu::testing
