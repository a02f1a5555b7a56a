// The controls of the PP panel: the mode, the variable to step, the boxes and the buttons.

#include "windows/pp/pp_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "engine/module1.h"
#include "platform/disabled_reason.h"
#include "platform/enter_moves_on.h"
#include "platform/events.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu::pp {

namespace {

const QString kVariableCaption = QStringLiteral("変数");

// The boxes and labels only the continuous mode shows.
const std::array kRangeControls = {"Text3", "Label8", "Text4", "Label9"};

}  // namespace

PpPanel::PpPanel(Program& program, Form1& form1, QGroupBox& frame)
    : QObject(&frame), DesignedControls(frame), program_(program), form1_(form1), frame_(frame) {
  connect_handlers();
}

PpViews& PpPanel::views() {
  return form1_.pp_views();
}

void PpPanel::connect_handlers() {
  for (const int i : {kOnePoint, kContinuous}) {
    connect(&ModeOption_[i], &QRadioButton::clicked, this, [this, i] { ModeOption_Click(i); });
  }
  connect(&*Command6_, &QPushButton::clicked, this, &PpPanel::Command6_Click);
  connect(&*Text2_, &QLineEdit::textChanged, this, &PpPanel::Text2_Change);
  connect(&*Command7_, &QPushButton::clicked, this, &PpPanel::Command7_Click);
  platform::explain_when_disabled(
      *Command7_, [] { return QStringLiteral("「のとき」の左の欄に値を入れると押せます"); });
  connect(&*Command8_, &QPushButton::clicked, this, &PpPanel::Command8_Click);

  // The Enter chain: the value box, then the start, end and step boxes; the last one shown runs.
  watch_key_press(*Text2_, [this](int& key_ascii) { Text2_KeyPress(key_ascii); });
  platform::move_on_at_enter(*Text3_, *Text4_);
  watch_key_press(*Text4_, [this](int& key_ascii) { Text4_KeyPress(key_ascii); });
}

void PpPanel::pp_Click() {
  open_ = true;
  frame_.raise();
  frame_.show();
}

void PpPanel::ModeOption_Click(int index) {
  ModeOption_[index].setChecked(true);
  continuous_ = index == kContinuous;
  Label2_->setText(continuous_ ? QStringLiteral("から") : QStringLiteral("のとき"));
  for (const char* name : kRangeControls) control<QWidget>(name).setVisible(continuous_);
}

bool PpPanel::variable_picked() const {
  return variable_picked_;
}

void PpPanel::Command6_Click() {
  const Session& session = program_.session();
  if (!session.button_shown(pp_var_cursor_)) return;
  Command6_->setText(session.button_name(pp_var_cursor_));
  variable_picked_ = true;
  form1_.hensu_Click(pp_var_cursor_);
  ++pp_var_cursor_;
  if (pp_var_cursor_ >= kVarSlots || !session.button_shown(pp_var_cursor_)) pp_var_cursor_ = 0;
}

void PpPanel::Text2_Change() {
  Command7_->setEnabled(true);
}

void PpPanel::Text2_KeyPress(int& key_ascii) {
  if (!platform::swallow_enter(key_ascii)) return;
  // In one-point mode the next box is hidden: the value box is the last, and Enter runs.
  if (continuous_) {
    Text3_->setFocus();
  } else {
    Command7_Click();
  }
}

void PpPanel::Text4_KeyPress(int& key_ascii) {
  if (platform::swallow_enter(key_ascii)) Command7_Click();
}

void PpPanel::Command8_Click() {
  open_ = false;
  frame_.hide();
  Command6_->setText(kVariableCaption);
  variable_picked_ = false;
  Command7_->setEnabled(false);
}

}  // namespace zarukusu::pp
