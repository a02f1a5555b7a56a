// The PP panel of the calculation window: made over Frame2 with the window's hidden parts, shown
// by its menu item; the views of PP files are the window's from the start.

#include <QAction>
#include <QGroupBox>

#include "windows/calculation/form1.h"
#include "windows/pp/pp_panel.h"

namespace zarukusu {

void Form1::connect_pp_handlers() {
  connect(&*pp_, &QAction::triggered, this, &Form1::pp_Click);
  pp_views_.attach_file_menu(*ppview_);
}

void Form1::connect_pp_panel() {
  // A child of the frame, it goes with the window.
  pp_panel_ = new pp::PpPanel(program_, *this, *Frame2_);
}

void Form1::pp_Click() {
  build_hidden_parts();
  pp_panel_->pp_Click();
}

}  // namespace zarukusu
