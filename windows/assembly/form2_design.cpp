// The controls of the assembly window as designed: one row per control, in the order they lie
// on top of each other (the backdrops first), and its menu.

#include <QMenuBar>
#include <array>

#include "platform/control_table.h"
#include "platform/menu_builder.h"
#include "windows/assembly/form2.h"
#include "windows/assembly/function_captions.h"

namespace zarukusu {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kHeading{0xFF, 0xE0, 0xC0};
const QColor kHiddenCyan{0xC0, 0xFF, 0xFF};
const QColor kGrey{0xC0, 0xC0, 0xC0};
const QColor kTypedWordBlue{0x00, 0x00, 0xC0};

constexpr double kHeadingPoints = 12;
constexpr double kOperatorPoints = 11.25;
constexpr double kTypedWordPoints = 10.5;

// A key of the keypad: 375 × 375 unless given.
ControlSpec key(const char* name, const char* caption, const char* frame, int left, int top,
                int width = 375, int height = 375) {
  return ControlSpec{.name = name,
                     .kind = ControlKind::Button,
                     .caption = caption,
                     .parent = frame,
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height};
}

// A function key: 735 × 255.
ControlSpec function_key(const char* name, const char* caption, int left, int top) {
  return key(name, caption, "Frame3", left, top, 735, 255);
}

// clang-format off
const std::array kDesign = {
    ControlSpec{.name = "Label3", .kind = ControlKind::Label, .caption = "式の組み立て", .left = 120, .top = 120, .width = 1575, .height = 255, .font_points = kHeadingPoints, .bold = true, .back_color = kHeading},
    ControlSpec{.name = "Label1", .kind = ControlKind::Label, .left = 120, .top = 600, .width = 5295, .height = 855, .back_color = kWhite},
    // The expression line: atai(2 … 20) and action(2 … 20) are made at load.
    ControlSpec{.name = "atai(1)", .kind = ControlKind::Label, .left = 240, .top = 840, .width = 120, .height = 285, .font_points = Form2::kTermPoints, .bold = true, .back_color = kWhite, .auto_size = true},
    ControlSpec{.name = "action(1)", .kind = ControlKind::Label, .left = 480, .top = 840, .width = 105, .height = 225, .font_points = kOperatorPoints, .bold = true, .back_color = kWhite, .auto_size = true},
    ControlSpec{.name = "Label6", .kind = ControlKind::Label, .caption = "隠しラベル", .left = 120, .top = 1560, .width = 495, .height = 375, .back_color = kHiddenCyan, .visible = false},

    ControlSpec{.name = "Command5", .kind = ControlKind::Button, .caption = "一つ戻る", .left = 5520, .top = 600, .width = 975, .height = 375, .enabled = false},
    ControlSpec{.name = "Command1", .kind = ControlKind::Button, .caption = "式を消す", .left = 5520, .top = 1080, .width = 975, .height = 375},
    ControlSpec{.name = "Command7", .kind = ControlKind::Button, .caption = "戻す", .left = 5520, .top = 1680, .width = 975, .height = 375, .enabled = false},
    ControlSpec{.name = "Command3", .kind = ControlKind::Button, .caption = "左辺", .left = 2400, .top = 1560, .width = 855, .height = 375},
    ControlSpec{.name = "Command2", .kind = ControlKind::Button, .caption = "右辺", .left = 3360, .top = 1560, .width = 855, .height = 375},
    ControlSpec{.name = "Command4", .kind = ControlKind::Button, .caption = "変数", .left = 4320, .top = 1560, .width = 855, .height = 375, .enabled = false},
    ControlSpec{.name = "Command6", .kind = ControlKind::Button, .caption = "計算コマンド", .left = 720, .top = 1680, .width = 1095, .height = 255, .visible = false},
    // The word being typed on the keyboard, until it is resolved (not in the design: the
    // keyboard is this program's own). It lies over the hidden controls only.
    ControlSpec{.name = "TypedWord", .kind = ControlKind::Label, .left = 240, .top = 1620, .width = 2000, .height = 300, .font_points = kTypedWordPoints, .fore_color = kTypedWordBlue},

    // Operator keys; the index is the operator code.
    ControlSpec{.name = "Frame1", .kind = ControlKind::Frame, .caption = "演算", .left = 240, .top = 2160, .width = 1335, .height = 2175},
    key("para(3)", "＋", "Frame1", 240, 240),
    key("para(4)", "－", "Frame1", 720, 240),
    key("para(1)", "×", "Frame1", 240, 720),
    key("para(2)", "÷", "Frame1", 720, 720),
    key("para(5)", "乗開始(", "Frame1", 240, 1200, 855),
    key("para(6)", ")乗終わり", "Frame1", 240, 1680, 855),

    // Function and bracket keys; the index is the function code, 8 closes a group.
    ControlSpec{.name = "Frame3", .kind = ControlKind::Frame, .caption = "関数", .left = 1800, .top = 2160, .width = 2655, .height = 2175},
    function_key("func(9)", kFunctionCaptions[kFnSqrt], 120, 360),
    function_key("func(7)", kFunctionCaptions[kFnBracket], 960, 360),
    function_key("func(8)", kFunctionCaptions[kFnClose], 1800, 360),
    function_key("func(1)", kFunctionCaptions[kFnSin], 120, 720),
    function_key("func(2)", kFunctionCaptions[kFnCos], 960, 720),
    function_key("func(3)", kFunctionCaptions[kFnTan], 1800, 720),
    function_key("func(4)", kFunctionCaptions[kFnLog], 120, 1080),
    function_key("func(5)", kFunctionCaptions[kFnLn], 960, 1080),
    function_key("func(6)", kFunctionCaptions[kFnExp], 1800, 1080),
    function_key("func(10)", kFunctionCaptions[kFnAsin], 120, 1440),
    function_key("func(11)", kFunctionCaptions[kFnAcos], 960, 1440),
    function_key("func(12)", kFunctionCaptions[kFnAtan], 1800, 1440),
    function_key("func(13)", kFunctionCaptions[kFnSinh], 120, 1800),
    function_key("func(14)", kFunctionCaptions[kFnCosh], 960, 1800),
    function_key("func(15)", kFunctionCaptions[kFnTanh], 1800, 1800),

    // Number keys; the index is the digit, 10 the point. Disabling the frame disables them all.
    ControlSpec{.name = "Frame2", .kind = ControlKind::Frame, .caption = "数字", .left = 4680, .top = 2160, .width = 1575, .height = 2175, .back_color = kGrey},
    key("command(7)", "7", "Frame2", 120, 240),
    key("command(8)", "8", "Frame2", 600, 240),
    key("command(9)", "9", "Frame2", 1080, 240),
    key("command(4)", "4", "Frame2", 120, 720),
    key("command(5)", "5", "Frame2", 600, 720),
    key("command(6)", "6", "Frame2", 1080, 720),
    key("command(1)", "1", "Frame2", 120, 1200),
    key("command(2)", "2", "Frame2", 600, 1200),
    key("command(3)", "3", "Frame2", 1080, 1200),
    key("command(0)", "0", "Frame2", 120, 1680, 855),
    key("command(10)", "．", "Frame2", 1080, 1680),

    // Variable keys: kou(1 … 12) are made at load, in one row beside kou(0).
    ControlSpec{.name = "Frame4", .kind = ControlKind::Frame, .caption = "変数", .left = 120, .top = 4440, .width = 6375, .height = 855},
    key("kou(0)", "", "", 240, 4800),
};
// clang-format on

using platform::MenuRow;

const std::array kMenus = {
    MenuRow{MenuRow::Menu, "menu1", "モード"},
    MenuRow{MenuRow::Item, "default", "左辺を固定", true},
};

}  // namespace

void Form2::build_design() {
  platform::build_controls(client_, kDesign);
}

void Form2::build_menus() {
  platform::build_menus(*menuBar(), kMenus);
}

}  // namespace zarukusu
