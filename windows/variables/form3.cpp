#include "windows/variables/form3.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "platform/control_table.h"
#include "platform/enter_moves_on.h"
#include "platform/events.h"
#include "platform/fitted_text.h"
#include "platform/twips.h"
#include "platform/zoom.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// At load the window is cut to 4920 × 2325 twips, border, caption and menu bar included; the
// client area left ends below the erase button and above Frame1's designed place.
constexpr int kCutWidth = 4920;
constexpr int kCutHeight = 2325;
constexpr int kBorder = 45;  // each side of a fixed single border
constexpr int kCaption = 285;
constexpr int kMenuBar = 285;
constexpr int kClientWidth = kCutWidth - 2 * kBorder;  // the designed width
constexpr int kClientHeight = kCutHeight - 2 * kBorder - kCaption - kMenuBar;
// Where the window opens, from the assembly window's top left corner.
constexpr int kOffsetLeft = 1100;
constexpr int kOffsetTop = 2200;
// Where the favourites editor lies once shown: over the main fields.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 120;

}  // namespace

Form3::Form3(Program& program)
    : DesignedWindow(nullptr, "Form3", QStringLiteral("変数設定"), kClientWidth, kClientHeight),
      program_(program) {
  build_design();
  build_menus();
  Form_Load();
  connect_handlers();
}

Form3::~Form3() = default;

void Form3::Form_Load() {
  Form2& keys = form2();
  const int zoom = platform::zoom_of(keys);
  move(keys.pos() +
       QPoint(platform::twips_to_px(kOffsetLeft, zoom), platform::twips_to_px(kOffsetTop, zoom)));
  // Kept above the assembly window and out of the task bar without being its child, which
  // would be disabled with it.
  if (QWindow* owner = keys.windowHandle()) {
    create();
    windowHandle()->setTransientParent(owner);
  }

  platform::move_twips(&*Frame1_, kFrameLeft, kFrameTop);

  load_favourites();

  const int v = slot();
  const Module1& r = record();
  Text1_->setText(number_shown(r, r.var_value[static_cast<std::size_t>(v)]));
  Text3_->setText(QString::fromStdString(r.var_detail[static_cast<std::size_t>(v)]));
  // The name, with no favourite picked.
  auto& name = *Combo1_;
  name.setCurrentIndex(-1);
  name.setEditText(program_.session().variable_name(v));

  program_.set_windows_enabled(false);
}

void Form3::done(int result) {
  // The unload: the other windows come back, whichever way this one closes.
  program_.set_windows_enabled(true);
  QDialog::done(result);
}

void Form3::connect_handlers() {
  // The value boxes show every digit of a double, smaller where it is wider than the box.
  platform::keep_text_fitted(*Text1_);
  platform::keep_text_fitted(*Text6_);
  connect(&*Combo1_, &QComboBox::activated, this, &Form3::Combo1_Click);
  connect(&*Command2_, &QPushButton::clicked, this, &Form3::Command2_Click);
  connect(&*Command4_, &QPushButton::clicked, this, &Form3::Command4_Click);
  connect(&*set_, &QAction::triggered, this, &Form3::set_Click);
  connect(&*Command1_, &QPushButton::clicked, this, &Form3::Command1_Click);
  connect(&*Command3_, &QPushButton::clicked, this, &Form3::Command3_Click);

  // The Enter chain: Enter moves on to the next box, and the last box of each part acts as its
  // button. Every other key reaches the box unchanged.
  using platform::move_on_at_enter;
  using platform::OnArrival;
  move_on_at_enter(*Combo1_, *Text1_, OnArrival::whole_text);
  move_on_at_enter(*Text1_, *Text2_, OnArrival::whole_text);
  move_on_at_enter(*Text2_, *Text3_, OnArrival::whole_text);
  watch_key_press(*Text3_, [this](int& key_ascii) { Text3_KeyPress(key_ascii); });
  move_on_at_enter(*Text4_, *Text5_);
  move_on_at_enter(*Text5_, *Text6_);
  watch_key_press(*Text6_, [this](int& key_ascii) { Text6_KeyPress(key_ascii); });
}

void Form3::Text3_KeyPress(int& key_ascii) {
  if (platform::swallow_enter(key_ascii)) Command2_Click();
}

void Form3::Text6_KeyPress(int& key_ascii) {
  if (platform::swallow_enter(key_ascii)) Command1_Click();
}

Module1& Form3::record() {
  return program_.record();
}

Form2& Form3::form2() {
  return program_.form2();
}

int Form3::slot() const {
  const int v = program_.record().edit_var_index;
  if (v < 0 || v >= kVarSlots) {
    throw std::logic_error("no variable slot " + std::to_string(v) + " to edit");
  }
  return v;
}

}  // namespace zarukusu
