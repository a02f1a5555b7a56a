// The menu items that save an equation and open a saved one: the save window and the open and
// delete panel are classes of the storage subsystem; the calculation window loads and shows them.

#include <QAction>
#include <QGroupBox>

#include "platform/deferred_parts.h"
#include "windows/calculation/form1.h"
#include "windows/storage/form5.h"
#include "windows/storage/open_panel.h"

namespace zarukusu {

void Form1::connect_storage_handlers() {
  connect(&*sav_, &QAction::triggered, this, &Form1::sav_Click);
  connect(&*akeru_, &QAction::triggered, this, &Form1::akeru_Click);
}

void Form1::connect_open_panel() {
  open_panel_ = new OpenPanel(program_, *this, control<QGroupBox>("Frame3"));
}

OpenPanel& Form1::open_panel() const {
  hidden_parts_->build();
  return *open_panel_;
}

void Form1::sav_Click() {
  // An open save window keeps what was typed into it and only comes forward.
  if (Form5* open = form5()) {
    open->raise();
    open->activateWindow();
    return;
  }
  // A window closed earlier may still wait for its deletion: it goes now, and a fresh one loads.
  for (Form5* closed : findChildren<Form5*>(Qt::FindDirectChildrenOnly)) delete closed;
  auto* window = new Form5(program_);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

Form5* Form1::form5() const {
  for (Form5* window : findChildren<Form5*>(Qt::FindDirectChildrenOnly)) {
    if (window->isVisible()) return window;
  }
  return nullptr;
}

void Form1::akeru_Click() {
  open_panel().show_titles();
}

}  // namespace zarukusu
