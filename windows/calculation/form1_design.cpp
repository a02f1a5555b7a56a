// The controls of the calculation window as designed: one row per control, in the order they
// lie on top of each other (the white strip under the equation first, the hidden panels last),
// and the label properties the rows do not carry. What shows at start is built with the window;
// the panels, hidden at start, with its other hidden parts right after its first frame
// (form1_startup.cpp).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <span>

#include "platform/control_table.h"
#include "windows/calculation/form1.h"

namespace zarukusu {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kLightGrey{0xE0, 0xE0, 0xE0};
const QColor kGrey{0xC0, 0xC0, 0xC0};

// The equation cells, the value box and the answer.
constexpr double kLargePoints = 12;
// The three panels carry a bold caption; the PP value boxes a slightly larger face.
constexpr double kPanelPoints = 9;
constexpr double kValueBoxPoints = 9.75;

// The step box takes at most four characters.
constexpr int kStepBoxMaxLength = 4;

// clang-format off
const std::array kDesign = {
    // The equation band: a white strip, the left cells, "＝", the right cells, the fraction line.
    // L_keisu, R_keisu and RLine (1 … 20) are made with the hidden parts.
    ControlSpec{.name = "Label7", .kind = ControlKind::Label, .left = 120, .top = 240, .width = 6735, .height = 495, .back_color = kWhite},
    ControlSpec{.name = "Label6", .kind = ControlKind::Label, .caption = "＝", .left = 2640, .top = 400, .width = 255, .height = 255, .back_color = kWhite},
    ControlSpec{.name = "L_keisu(0)", .kind = ControlKind::Label, .left = 240, .top = 360, .width = 105, .height = 240, .font_points = kLargePoints, .bold = true, .back_color = kWhite, .auto_size = true},
    ControlSpec{.name = "R_keisu(0)", .kind = ControlKind::Label, .left = 3000, .top = 360, .width = 105, .height = 240, .font_points = kLargePoints, .bold = true, .back_color = kWhite, .auto_size = true},
    // A line's place is its first end and the distance to the second: 5040,480 to 5760,480.
    ControlSpec{.name = "RLine(0)", .kind = ControlKind::Line, .left = 5040, .top = 480, .width = 720, .height = 0, .visible = false},

    // The fraction view and the assembly window buttons.
    ControlSpec{.name = "Label10", .kind = ControlKind::Label, .caption = "分数表示→", .left = 5520, .top = 1680, .width = 975, .height = 255},
    ControlSpec{.name = "Command3", .kind = ControlKind::Button, .left = 6480, .top = 1680, .width = 255, .height = 255, .enabled = false},
    ControlSpec{.name = "Label11", .kind = ControlKind::Label, .caption = "＜組み立て部＞→", .left = 3360, .top = 1680, .width = 1455, .height = 255},
    ControlSpec{.name = "Command11", .kind = ControlKind::Button, .left = 4800, .top = 1680, .width = 255, .height = 255},

    // The variable buttons: hensu(1 … 12) are made with the hidden parts, in one row beside
    // hensu(0).
    ControlSpec{.name = "Frame1", .kind = ControlKind::Frame, .caption = "変数", .left = 120, .top = 1920, .width = 6615, .height = 735},
    ControlSpec{.name = "hensu(0)", .kind = ControlKind::Button, .parent = "Frame1", .left = 120, .top = 240, .width = 375, .height = 375, .visible = false},

    // The entry row: the chosen variable, its value and detail, the unknown and the answer.
    ControlSpec{.name = "Label4", .kind = ControlKind::Label, .left = 360, .top = 1080, .width = 855, .height = 375, .font_points = kLargePoints, .bold = true},
    ControlSpec{.name = "Text1", .kind = ControlKind::TextBox, .left = 1200, .top = 1080, .width = 1335, .height = 375, .font_points = kLargePoints},
    ControlSpec{.name = "Label5", .kind = ControlKind::Label, .left = 360, .top = 1440, .width = 2175, .height = 375},
    ControlSpec{.name = "Command2", .kind = ControlKind::Button, .caption = "算出", .left = 2760, .top = 1080, .width = 735, .height = 375, .enabled = false},
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .caption = "変数選択", .left = 3720, .top = 960, .width = 615, .height = 495},
    ControlSpec{.name = "Label3", .kind = ControlKind::Label, .caption = "＝", .left = 4320, .top = 1080, .width = 255, .height = 255, .back_color = kWhite},
    ControlSpec{.name = "Answer", .kind = ControlKind::Label, .caption = "Answer", .left = 4560, .top = 1080, .width = 2055, .height = 255, .font_points = kLargePoints, .bold = true, .back_color = kWhite},
};

// The three panels, hidden at start and made with the hidden parts, all at one place over the
// entry row (form1_startup.cpp).
const std::array kPanelDesign = {
    // The open panel.
    ControlSpec{.name = "Frame3", .kind = ControlKind::Frame, .caption = "読み出し", .left = 120, .top = 2880, .width = 6735, .height = 1935, .font_points = kPanelPoints, .bold = true, .visible = false},
    ControlSpec{.name = "List1", .kind = ControlKind::ListBox, .parent = "Frame3", .left = 240, .top = 360, .width = 3375, .height = 1320},
    ControlSpec{.name = "Command12", .kind = ControlKind::Button, .caption = "削除", .parent = "Frame3", .left = 5400, .top = 840, .width = 1095, .height = 375, .enabled = false},
    ControlSpec{.name = "Command4", .kind = ControlKind::Button, .caption = "Open", .parent = "Frame3", .left = 4080, .top = 1320, .width = 1095, .height = 375, .enabled = false},
    ControlSpec{.name = "Command5", .kind = ControlKind::Button, .caption = "Cancel", .parent = "Frame3", .left = 5400, .top = 1320, .width = 1095, .height = 375},

    // The PP panel.
    ControlSpec{.name = "Frame2", .kind = ControlKind::Frame, .caption = "PPファイル作成", .left = 120, .top = 4800, .width = 6735, .height = 1815, .font_points = kPanelPoints, .bold = true, .visible = false},
    ControlSpec{.name = "Label12", .kind = ControlKind::Label, .caption = "ファイル名", .parent = "Frame2", .left = 120, .top = 240, .width = 975, .height = 255, .back_color = kLightGrey},
    ControlSpec{.name = "Text5", .kind = ControlKind::TextBox, .parent = "Frame2", .left = 1320, .top = 240, .width = 1335, .height = 270},
    ControlSpec{.name = "ModeOption(1)", .kind = ControlKind::OptionButton, .caption = "１点ずつ", .parent = "Frame2", .left = 2880, .top = 240, .width = 1335, .height = 255, .back_color = kLightGrey},
    ControlSpec{.name = "ModeOption(2)", .kind = ControlKind::OptionButton, .caption = "連続変化", .parent = "Frame2", .left = 4440, .top = 240, .width = 1455, .height = 255, .back_color = kLightGrey},
    ControlSpec{.name = "Command6", .kind = ControlKind::Button, .caption = "変数", .parent = "Frame2", .left = 240, .top = 600, .width = 855, .height = 375},
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .caption = "＝", .parent = "Frame2", .left = 1200, .top = 720, .width = 255, .height = 255, .back_color = kLightGrey},
    ControlSpec{.name = "Text2", .kind = ControlKind::TextBox, .parent = "Frame2", .left = 1440, .top = 720, .width = 1215, .height = 285, .font_points = kValueBoxPoints},
    ControlSpec{.name = "Label2", .kind = ControlKind::Label, .caption = "のとき", .parent = "Frame2", .left = 2640, .top = 840, .width = 465, .height = 180, .back_color = kGrey, .auto_size = true},
    ControlSpec{.name = "Text3", .kind = ControlKind::TextBox, .parent = "Frame2", .left = 3000, .top = 720, .width = 1215, .height = 285, .font_points = kValueBoxPoints, .visible = false},
    ControlSpec{.name = "Label8", .kind = ControlKind::Label, .caption = "まで", .parent = "Frame2", .left = 4200, .top = 840, .width = 375, .height = 255, .back_color = kGrey, .visible = false},
    ControlSpec{.name = "Text4", .kind = ControlKind::TextBox, .parent = "Frame2", .left = 4560, .top = 720, .width = 615, .height = 285, .font_points = kValueBoxPoints, .visible = false},
    ControlSpec{.name = "Label9", .kind = ControlKind::Label, .caption = "ずつ変化させる", .parent = "Frame2", .left = 5280, .top = 840, .width = 1215, .height = 255, .back_color = kGrey, .visible = false},
    ControlSpec{.name = "Command7", .kind = ControlKind::Button, .caption = "GO!", .parent = "Frame2", .left = 4080, .top = 1320, .width = 1095, .height = 375, .enabled = false},
    ControlSpec{.name = "Command8", .kind = ControlKind::Button, .caption = "Cancel", .parent = "Frame2", .left = 5400, .top = 1320, .width = 1095, .height = 375},

    // The history panel.
    ControlSpec{.name = "Frame4", .kind = ControlKind::Frame, .caption = "履歴", .left = 120, .top = 6480, .width = 6735, .height = 1815, .font_points = kPanelPoints, .bold = true, .visible = false},
    ControlSpec{.name = "List2", .kind = ControlKind::ListBox, .parent = "Frame4", .left = 240, .top = 360, .width = 3495, .height = 1290},
    ControlSpec{.name = "Takeout(1)", .kind = ControlKind::Label, .parent = "Frame4", .left = 3960, .top = 480, .width = 2055, .height = 255, .back_color = kWhite},
    ControlSpec{.name = "Takeout(2)", .kind = ControlKind::Label, .parent = "Frame4", .left = 3960, .top = 840, .width = 2055, .height = 255, .back_color = kWhite},
    ControlSpec{.name = "Command10", .kind = ControlKind::Button, .caption = "Clear", .parent = "Frame4", .left = 4080, .top = 1320, .width = 1095, .height = 375},
    ControlSpec{.name = "Command9", .kind = ControlKind::Button, .caption = "Close", .parent = "Frame4", .left = 5400, .top = 1320, .width = 1095, .height = 375},
};
// clang-format on

// Label properties the common table does not carry.
struct LabelDetail {
  const char* name;
  Qt::Alignment alignment;
  bool single_border = false;
  bool word_wrap = false;
};

// clang-format off
const std::array kLabelDetails = {
    LabelDetail{.name = "Label4", .alignment = Qt::AlignRight | Qt::AlignTop, .single_border = true},
    LabelDetail{.name = "Label5", .alignment = Qt::AlignLeft | Qt::AlignTop, .single_border = true},
    LabelDetail{.name = "Label3", .alignment = Qt::AlignHCenter | Qt::AlignTop},
};

const std::array kPanelLabelDetails = {
    LabelDetail{.name = "Label12", .alignment = Qt::AlignHCenter | Qt::AlignTop},
    LabelDetail{.name = "Takeout(1)", .alignment = Qt::AlignLeft | Qt::AlignTop, .word_wrap = true},
    LabelDetail{.name = "Takeout(2)", .alignment = Qt::AlignLeft | Qt::AlignTop, .word_wrap = true},
};
// clang-format on

void apply_label_details(const Form1& window, std::span<const LabelDetail> details) {
  for (const LabelDetail& detail : details) {
    auto& label = window.control<QLabel>(detail.name);
    label.setAlignment(detail.alignment);
    label.setWordWrap(detail.word_wrap);
    if (detail.single_border) {
      label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label.setLineWidth(1);
    }
  }
}

}  // namespace

void Form1::build_design() {
  platform::build_controls(client_, kDesign);
  apply_label_details(*this, kLabelDetails);
}

void Form1::build_panels() {
  platform::build_controls(client_, kPanelDesign);
  apply_label_details(*this, kPanelLabelDetails);
  Text4_->setMaxLength(kStepBoxMaxLength);
  ModeOption_[1].setChecked(true);
}

}  // namespace zarukusu
