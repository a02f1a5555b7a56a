#include "windows/calculation/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

#include "platform/control_table.h"
#include "platform/twips.h"
#include "windows/assembly/form2.h"
#include "windows/program.h"
#include "windows/program_icon.h"

namespace zarukusu {

namespace {
// The designed client width; the height changes at start-up.
constexpr int kClientWidth = 7020;
constexpr int kDesignedClientHeight = 8340;
}  // namespace

Form1::Form1(Program& program)
    : DesignedWindow(nullptr, "Form1", kForm1Caption, kClientWidth, kDesignedClientHeight),
      program_(program) {
  setWindowIcon(program_icon());

  build_design();
  build_menus();
  Form_Load();
  connect_handlers();
  show_precision();
  show_zoom();
}

Form1::~Form1() = default;

void Form1::connect_handlers() {
  connect(&*Command11_, &QPushButton::clicked, this, &Form1::Command11_Click);

  connect(&*end_, &QAction::triggered, this, &Form1::end_Click);
  connect(&*helpfile1_, &QAction::triggered, this, &Form1::helpfile1_Click);
  connect(&*helpfile2_, &QAction::triggered, this, &Form1::helpfile2_Click);
  connect(&*version_, &QAction::triggered, this, &Form1::version_Click);
  connect(&*old_, &QAction::triggered, this, &Form1::old_Click);

  // The check mark of "左辺を固定" is the mode's: only show_mode moves it, so the
  // toggle the menu makes on its own is taken back before the handler runs.
  auto& mode_item = *default_;
  connect(&mode_item, &QAction::triggered, this, [this, &mode_item](bool checked) {
    mode_item.setChecked(!checked);
    default_Click();
  });
  auto& precise_item = *precise_;
  connect(&precise_item, &QAction::triggered, this, [this, &precise_item](bool checked) {
    precise_item.setChecked(!checked);
    precise_Click();
  });

  connect_zoom_handlers();
  connect_entry_handlers();
  connect_compute_handlers();
  connect_display_handlers();
  connect_storage_handlers();
  connect_pp_handlers();
  connect_copy_handlers();
}

void Form1::connect_hidden_part_handlers() {
  connect_hidden_entry_handlers();
  connect_history_handlers();
  connect_hidden_display_handlers();
  connect_open_panel();
  connect_pp_panel();
  connect_hidden_copy_handlers();  // after the panels: their boxes keep Ctrl+C too
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  program_.calculation_window_closed();
}

}  // namespace zarukusu
