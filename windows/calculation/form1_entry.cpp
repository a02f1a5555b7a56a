// Choosing a variable and typing its value, storing typed values into the variable table and
// the equation, and choosing the unknown.

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "platform/message_box.h"
#include "windows/calculation/control_events.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// Key and mouse-button codes as the handlers receive them.
constexpr int kKeyEnter = 13;
constexpr int kKeyDown = 40;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

int button_code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

}  // namespace

void Form1::connect_entry_handlers() {
  for (int i = 0; i < kVarSlots; ++i) {
    connect(&element<QPushButton>("hensu", i), &QPushButton::clicked, this,
            [this, i] { hensu_Click(i); });
  }
  auto& unknown_button = control<QPushButton>("Command1");
  connect(&unknown_button, &QPushButton::clicked, this, &Form1::Command1_Click);
  ControlEvents::watch(unknown_button, [this](QEvent& event) {
    // The second press of a double click arrives as a double click of its own.
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
      Command1_MouseDown(button_code(static_cast<QMouseEvent&>(event).button()));
    }
    return false;
  });

  ControlEvents::watch(control<QLineEdit>("Text1"), [this](QEvent& event) {
    switch (event.type()) {
      case QEvent::FocusIn:
        Text1_GotFocus();
        return false;
      case QEvent::FocusOut:
        Text1_LostFocus();
        return false;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key == Qt::Key_Down) Text1_KeyDown(kKeyDown);
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        int key_ascii = kKeyEnter;
        Text1_KeyPress(key_ascii);
        return key_ascii == 0;
      }
      default:
        return false;
    }
  });
}

bool Form1::left_fixed_mode() const {
  return control<QAction>("default").isChecked();
}

void Form1::hensu_Click(int index) {
  const auto& button = element<QPushButton>("hensu", index);
  const Module1& m = program_.record();
  selected_var_ = static_cast<std::uint8_t>(index);
  control<QLabel>("Label4").setText(button.text() + QStringLiteral("＝"));
  control<QLabel>("Label5").setText(QString::fromStdString(m.var_detail[index]));
  auto& text1 = control<QLineEdit>("Text1");
  text1.setText(value_text(m.var_value[index]));
  text1.selectAll();
  text1.setFocus();
}

void Form1::Text1_GotFocus() {
  // A dependent variable takes its value from its expression, never from the keyboard.
  control<QLineEdit>("Text1").setReadOnly(program_.record().var_term_count[selected_var_] != 0);
}

void Form1::Text1_KeyDown(int key_code) {
  if (key_code != kKeyDown) return;
  auto& first_button = element<QPushButton>("hensu", 0);
  if (!first_button.isHidden()) first_button.setFocus();
}

void Form1::Text1_LostFocus() {
  commit_value();
}

void Form1::Text1_KeyPress(int& key_ascii) {
  if (key_ascii != kKeyEnter || control<QLabel>("Label4").text().isEmpty()) return;

  if (commit_value()) {
    const bool fixed = left_fixed_mode();
    if (fixed) {
      compute_right_side();
    } else {
      Command2_Click();
    }
    // The new result and a note when the search saw other roots than the one shown; a
    // computation that reached none says so as the answer box does for a value that is no
    // number, never with the older answer still in view.
    QString line = element<QPushButton>("hensu", selected_var_).text() + QStringLiteral("=") +
                   value_text(program_.record().var_value[selected_var_]) + QStringLiteral("→");
    if (!fixed) line += control<QPushButton>("Command1").text() + QStringLiteral("=");
    const QString result = answered_ ? control<QLabel>("Answer").text()
                                     : value_text(std::numeric_limits<float>::quiet_NaN());
    add_history_line(line + result + roots_note_);
  }

  // While the PP panel is shown its runs drive this box, and the focus stays where it is.
  if (control<QGroupBox>("Frame2").isHidden()) {
    auto& text1 = control<QLineEdit>("Text1");
    text1.selectAll();
    text1.setFocus();
  }
  key_ascii = 0;
}

void Form1::Command1_Click() {
  if (left_fixed_mode()) {
    compute_right_side();
    return;
  }
  const auto& offered = element<QPushButton>("hensu", next_unknown_);
  if (offered.isHidden()) return;
  control<QPushButton>("Command2").setEnabled(true);
  control<QPushButton>("Command1").setText(offered.text());
  ++next_unknown_;
  if (next_unknown_ >= kVarSlots || element<QPushButton>("hensu", next_unknown_).isHidden()) {
    next_unknown_ = 0;
  }
}

void Form1::Command1_MouseDown(int button) {
  if (button != kRightButton) return;
  Module1& m = program_.record();
  int offered = next_unknown_ - 1;
  if (offered < 0) offered = m.var_count - 1;
  // Without a defined variable there is no unknown to clear.
  if (offered < 0 || offered >= kVarSlots) return;
  m.var_value[offered] = 0;
}

bool Form1::commit_value() {
  Module1& m = program_.record();
  auto& text1 = control<QLineEdit>("Text1");
  const int var = selected_var_;
  const QString shown = value_text(m.var_value[var]);
  // The text as shown: also a dependent variable whose expression had no value keeps it.
  if (text1.text() == shown) return true;

  const double typed = text_to_number(text1.text().toStdString());
  if (!std::isfinite(typed) || std::fabs(typed) > std::numeric_limits<float>::max()) {
    // The old value goes back before the message box takes the focus, so that the commit the
    // lost focus starts finds nothing to do.
    text1.setText(shown);
    platform::show_message(QStringLiteral("エラー"), QStringLiteral("オーバーフロー？"));
    return false;
  }
  const float value = static_cast<float>(typed);
  if (value == m.var_value[var]) return true;

  m.var_value[var] = value;
  recompute_dependent_variables(var);
  store_linked_value(var, value);
  return true;
}

void Form1::variable_value_changed(int var) {
  if (var < 0 || var >= kVarSlots) return;
  Module1& m = program_.record();
  recompute_dependent_variables(var);
  store_linked_value(var, m.var_value[var]);
  // The box must not hold the old value: leaving it would type that back in.
  if (var == selected_var_ && !control<QLabel>("Label4").text().isEmpty()) {
    control<QLineEdit>("Text1").setText(value_text(m.var_value[var]));
  }
}

void Form1::store_linked_value(int var, float value) {
  Module1& m = program_.record();
  const int left = std::min<int>(m.left_count, kMaxTerms);
  for (int t = 1; t <= left; ++t) {
    if (m.left_var[t] - 1 == var) m.left_value[t] = value;
  }
  const int right = std::min<int>(m.right_count, kMaxTerms);
  for (int t = 1; t <= right; ++t) {
    if (m.right_var[t] - 1 == var) m.right_value[t] = value;
  }
}

}  // namespace zarukusu
