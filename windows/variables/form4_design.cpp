// The controls of the variable substitution window as designed.

#include <array>

#include "platform/control_table.h"
#include "windows/variables/form4.h"

namespace zarukusu {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

const QColor kWhite{0xFF, 0xFF, 0xFF};

// clang-format off
const std::array kDesign = {
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .caption = "変数の名前", .left = 120, .top = 240, .width = 1095, .height = 255, .back_color = kWhite},
    ControlSpec{.name = "Text1", .kind = ControlKind::TextBox, .left = 1320, .top = 240, .width = 975, .height = 270},
    ControlSpec{.name = "Label2", .kind = ControlKind::Label, .caption = "詳細", .left = 120, .top = 720, .width = 615, .height = 255, .back_color = kWhite},
    // The written form of the expression, built at load.
    ControlSpec{.name = "Label3", .kind = ControlKind::Label, .left = 840, .top = 720, .width = 2415, .height = 495, .font_points = 12, .back_color = kWhite},
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .caption = "OK", .left = 1320, .top = 1440, .width = 975, .height = 375},
};
// clang-format on

}  // namespace

void Form4::build_design() {
  platform::build_controls(client_, kDesign);
}

}  // namespace zarukusu
