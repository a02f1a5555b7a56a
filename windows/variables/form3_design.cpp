// The controls of the variable settings window as designed, and its menu.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <array>

#include "platform/control_table.h"
#include "platform/menu_builder.h"
#include "windows/variables/form3.h"

namespace zarukusu {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Back colour of the "＝" and "×１０" labels that stand between the fields.
const QColor kWhite{0xFF, 0xFF, 0xFF};
// Back colour of the "詳細" label beside the detail box.
const QColor kGrey{0xC0, 0xC0, 0xC0};

// Text2 holds only the power of ten, so three characters are enough for a signed two-digit power
// such as "-99" or a three-digit one such as "308".
constexpr int kPowerMaxLength = 3;

// clang-format off
const std::array kDesign = {
    ControlSpec{.name = "Label7", .kind = ControlKind::Label, .caption = "変数名", .left = 240, .top = 120, .width = 615, .height = 255},
    ControlSpec{.name = "Combo1", .kind = ControlKind::ComboBox, .caption = "変数名", .left = 120, .top = 360, .width = 1095, .height = 300},
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .caption = "＝", .left = 1320, .top = 360, .width = 255, .height = 255, .back_color = kWhite},
    ControlSpec{.name = "Label8", .kind = ControlKind::Label, .caption = "変数の値", .left = 2040, .top = 120, .width = 735, .height = 255},
    ControlSpec{.name = "Text1", .kind = ControlKind::TextBox, .left = 1680, .top = 360, .width = 1815, .height = 270},
    ControlSpec{.name = "Label4", .kind = ControlKind::Label, .caption = "×１０", .left = 3480, .top = 360, .width = 615, .height = 255, .back_color = kWhite},
    // The power of ten stands raised, as an exponent.
    ControlSpec{.name = "Text2", .kind = ControlKind::TextBox, .caption = "0", .left = 4080, .top = 240, .width = 375, .height = 270},
    ControlSpec{.name = "Label3", .kind = ControlKind::Label, .caption = "詳細", .left = 1200, .top = 840, .width = 375, .height = 255, .back_color = kGrey},
    ControlSpec{.name = "Text3", .kind = ControlKind::TextBox, .left = 1680, .top = 840, .width = 1815, .height = 270},
    ControlSpec{.name = "Command2", .kind = ControlKind::Button, .caption = "OK", .left = 3720, .top = 840, .width = 855, .height = 375},
    ControlSpec{.name = "Command4", .kind = ControlKind::Button, .caption = "消去", .left = 3720, .top = 1320, .width = 855, .height = 255},

    // The favourites editor: designed below the cut edge, moved over the main fields at load.
    ControlSpec{.name = "Frame1", .kind = ControlKind::Frame, .caption = "よく使う変数の設定", .left = 120, .top = 1920, .width = 4575, .height = 1455, .bold = true, .visible = false},
    ControlSpec{.name = "Label5", .kind = ControlKind::Label, .caption = "変数名", .parent = "Frame1", .left = 120, .top = 360, .width = 615, .height = 255},
    ControlSpec{.name = "Text4", .kind = ControlKind::TextBox, .parent = "Frame1", .left = 840, .top = 360, .width = 855, .height = 270},
    ControlSpec{.name = "Label6", .kind = ControlKind::Label, .caption = "詳細", .parent = "Frame1", .left = 240, .top = 720, .width = 375, .height = 255},
    ControlSpec{.name = "Text5", .kind = ControlKind::TextBox, .parent = "Frame1", .left = 840, .top = 720, .width = 1935, .height = 270},
    ControlSpec{.name = "Label9", .kind = ControlKind::Label, .caption = "値", .parent = "Frame1", .left = 240, .top = 1080, .width = 375, .height = 255},
    ControlSpec{.name = "Text6", .kind = ControlKind::TextBox, .parent = "Frame1", .left = 840, .top = 1080, .width = 1935, .height = 270},
    ControlSpec{.name = "Label2", .kind = ControlKind::Label, .caption = "→", .parent = "Frame1", .left = 2880, .top = 480, .width = 270, .height = 240, .font_points = 12, .bold = true},
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .caption = "リストに追加", .parent = "Frame1", .left = 3240, .top = 480, .width = 1215, .height = 375},
    ControlSpec{.name = "Command3", .kind = ControlKind::Button, .caption = "Cancel", .parent = "Frame1", .left = 3240, .top = 960, .width = 1215, .height = 375},
};
// clang-format on

}  // namespace

// Runs first in the constructor, before the menus and Form_Load, because every later step reaches
// these controls through the bound members by their designed names.
void Form3::build_design() {
  // Frame1 is designed at top 1920 twips, below the client height of 1665 (2325 less two borders
  // of 45, the caption and the menu bar of 285 each), so it lies outside the cut window until
  // Form_Load moves it to 120, 120.
  platform::build_controls(client_, kDesign);
  // Once shown, the favourites editor hides the fields beneath it.
  Frame1_->setAutoFillBackground(true);
  // Centres "×１０" in its label so it sits between the mantissa box and the raised power box.
  Label4_->setAlignment(Qt::AlignCenter);
  // Typing beyond three characters is refused by the box itself, before scaled_value ever reads
  // the text.
  Text2_->setMaxLength(kPowerMaxLength);
  // The name is what the user types: no completion from the favourites' names.
  Combo1_->setCompleter(nullptr);
}

// The bar holds one menu with one item, "設定", which opens the favourites editor through set_Click.
void Form3::build_menus() {
  // The window is the bar's parent, so the bar goes when the window does.
  auto* bar = new QMenuBar(this);
  bar->setObjectName("menuBar");
  // The item's name "set" must match the name the set_ member binds to; otherwise the handler in
  // connect_handlers has no action to attach to.
  static constexpr std::array kMenus = {
      platform::MenuRow{platform::MenuRow::Menu, "menu", "メニュー"},
      platform::MenuRow{platform::MenuRow::Item, "set", "設定"},
  };
  // Builds the rows in order, the item following the menu it sits in.
  platform::build_menus(*bar, kMenus);
  // The layout places the bar above the client area, which is why the cut height sets aside
  // kMenuBar for it.
  layout()->setMenuBar(bar);
}

}  // namespace zarukusu
