// The controls of the save window as designed.

#include <array>

#include "platform/control_table.h"
#include "windows/storage/form5.h"

namespace zarukusu {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// clang-format off
const std::array kDesign = {
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .caption = "式の名前", .left = 120, .top = 240, .width = 735, .height = 255},
    ControlSpec{.name = "Text1", .kind = ControlKind::TextBox, .left = 1080, .top = 240, .width = 2295, .height = 270},
    ControlSpec{.name = "Label2", .kind = ControlKind::Label, .caption = "ファイル名", .left = 120, .top = 720, .width = 855, .height = 255},
    ControlSpec{.name = "Text2", .kind = ControlKind::TextBox, .left = 1080, .top = 720, .width = 2295, .height = 270},
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .caption = "保存", .left = 840, .top = 1440, .width = 975, .height = 375},
    ControlSpec{.name = "Command2", .kind = ControlKind::Button, .caption = "もどる", .left = 2040, .top = 1440, .width = 975, .height = 375},
};
// clang-format on

}  // namespace

// Creates the six controls of kDesign in the client area, each at the left, top, width and height
// listed for it. The bound controls in form5.h are declared with these same names, so a name
// changed here has to change there too. The constructor runs this before connect_handlers, which
// uses those controls.
void Form5::build_design() {
  platform::build_controls(client_, kDesign);
}

}  // namespace zarukusu
