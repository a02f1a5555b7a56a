/*
 * Helpers that drive the storage windows of a running Program the way a person would, and read
 * back what the windows show. show_equation loads an expression file into the record, then fills
 * the calculation window's labels, the variable buttons and the keys, and switches the left-fixed
 * mode if needed. shown_state flattens every visible control into one line each, so two states
 * compare line by line. save_as, list_titles and choose_entry work only through menu actions, line
 * edits and list clicks. put_saved writes straight through the format layer, so a test can set up
 * files before the program lists them.
 */
#include "windows/storage/storage_windows.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstddef>

#include "engine/module1.h"
#include "files/expression_record.h"
#include "files/title_index.h"
#include "platform/control_table.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/storage/form5.h"
#include "windows/storage/opened_equation.h"

namespace zarukusu::testing {

namespace {

QString yes_no(bool value) {
  return value ? QStringLiteral("yes") : QStringLiteral("no");
}

}  // namespace

void show_equation(Program& program, const files::ExpressionFile& equation) {
  // The record is filled first, and the mode check at the end reads the record as apply_record
  // left it.
  files::apply_record(equation, program.record());
  Form1& form = program.form1();
  form.show_right_side(row_cells(equation.right_labels));
  form.show_left_side(row_cells(equation.left_labels));
  Form2& keys = program.form2();
  for (int v = 0; v < kVarSlots; ++v) {
    // Every one of the kVarSlots slots is written, not just the equation's. With two variables,
    // slots 2 onward get an empty name on the session buttons and the keys.
    const QString name = static_cast<std::size_t>(v) < equation.variables.size()
                             ? equation.variables[static_cast<std::size_t>(v)].name
                             : QString();
    program.session().name_button(v, name);
    program.session().post_button(v, name);
    keys.show_variable_key_name(v, name);
  }
  form.show_variable_buttons();
  // set_left_fixed_mode is called only when the file's flag and the record's disagree: for
  // example, the file says fixed but the record's left_fixed is not kTrue.
  if (equation.left_fixed != (program.record().left_fixed == kTrue)) program.set_left_fixed_mode();
}

QStringList shown_state(Program& program) {
  Form1& form = program.form1();
  QStringList lines;
  // Left side first, then right, each over all kCells labels, so the line order is fixed and a
  // one-cell difference shows as one differing line.
  for (const char* side : {"L_keisu", "R_keisu"}) {
    for (int i = 0; i < kCells; ++i) {
      const auto& label = element<QLabel>(form, side, i);
      lines << QStringLiteral("%1(%2) \"%3\" %4pt shown %5 at %6,%7")
                   .arg(side)
                   .arg(i)
                   .arg(label.text())
                   .arg(label.font().pointSizeF())
                   .arg(yes_no(!label.isHidden()))
                   .arg(label.x())
                   .arg(label.y());
    }
  }
  for (int v = 0; v < kVarSlots; ++v) {
    // Each slot pairs the calculation window's hensu button with the kou key of the same index in
    // the second window.
    lines << QStringLiteral("hensu(%1) \"%2\" shown %3 / kou \"%4\"")
                 .arg(v)
                 .arg(element<QPushButton>(form, "hensu", v).text())
                 .arg(yes_no(!element<QPushButton>(form, "hensu", v).isHidden()))
                 .arg(element<QPushButton>(program.form2(), "kou", v).text());
  }
  lines << QStringLiteral("history: ") + history(program).join(QStringLiteral(" | "));
  lines << QStringLiteral("Text1 \"%1\" Label4 \"%2\" Label5 \"%3\"")
               .arg(control<QLineEdit>(form, "Text1").text(),
                    control<QLabel>(form, "Label4").text(), control<QLabel>(form, "Label5").text());
  lines << QStringLiteral("mode %1, fraction button %2, assembly right side %3")
               .arg(yes_no(control<QAction>(form, "default").isChecked()),
                    yes_no(control<QPushButton>(form, "Command3").isEnabled()),
                    yes_no(control<QPushButton>(program.form2(), "Command2").isEnabled()));
  return lines;
}

files::ExpressionFile held_equation(Program& program) {
  return files::capture_record(program.record());
}

QStringList history(Program& program) {
  return lines_of(control<QListWidget>(program.form1(), "List2"));
}

Form5* open_save_window(Program& program) {
  choose_item(control<QAction>(program.form1(), "sav"));
  return program.form1().form5();
}

void save_as(Program& program, const QString& title, const QString& file_name) {
  Form5* window = open_save_window(program);
  // ASSERT_NE in a void function only returns from save_as; the calling test goes on and sees the
  // failure.
  ASSERT_NE(window, nullptr);
  type_into(control<QLineEdit>(*window, "Text1"), title);
  type_into(control<QLineEdit>(*window, "Text2"), file_name);
  testing::click(control<QPushButton>(*window, "Command1"));
}

QStringList list_titles(Program& program) {
  choose_item(control<QAction>(program.form1(), "akeru"));
  return lines_of(control<QListWidget>(program.form1(), "List1"));
}

void choose_entry(Program& program, int row) {
  auto& list = control<QListWidget>(program.form1(), "List1");
  // Fails when click_row finds no such row, then checks that the click really selected the item.
  ASSERT_TRUE(click_row(list, row)) << "no entry " << row;
  ASSERT_TRUE(list.item(row)->isSelected());
}

void click(Form1& form, const char* button) {
  testing::click(control<QPushButton>(form, button));
}

void put_saved(const QString& title, const QString& file_name,
               const files::ExpressionFile& equation) {
  files::write_expression_file(file_name, equation);
  files::append_title(files::kTitleIndexName, {title, file_name});
}

Form1& StorageWindowTest::form1() {
  Form1& form = program().form1();
  // The program is started only while the window is hidden, so repeated calls within one test do
  // not start it again.
  if (!form.isVisible()) program().start();
  return form;
}

}  // namespace zarukusu::testing
