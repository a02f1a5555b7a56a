// The PP panel of the calculation window: made at load over Frame2, shown by its menu item.

#include <QAction>
#include <QGroupBox>

#include "windows/calculation/form1.h"
#include "windows/pp/pp_panel.h"

namespace zarukusu {

void Form1::connect_pp_handlers() {
  // A child of the frame, it goes with the window.
  pp_panel_ = new pp::PpPanel(program_, *this, *Frame2_);
  connect(&*pp_, &QAction::triggered, this, &Form1::pp_Click);
  pp_panel_->views().attach_file_menu(*ppview_);
}

void Form1::pp_Click() {
  pp_panel_->pp_Click();
}

}  // namespace zarukusu
