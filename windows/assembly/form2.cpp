/*
 * Builds the assembly window, makes the controls the design leaves out, and wires every key to the
 * Keypad, which holds all state and logic. The constructor's order matters: build_design creates
 * the designed controls that Form_Load looks up by name and copies, and Form_Load also starts the
 * keypad before any handler is connected. Clicks go to the keypad. The keypad then calls back
 * through the KeypadView overrides here, which draw its term and operator text on the labels and
 * enable keys.
 */
#include "windows/assembly/form2.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>
#include <string>

#include "platform/control_table.h"
#include "platform/twips.h"
#include "platform/zoom.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// The designed size of the client area.
constexpr int kClientWidth = 6600;
constexpr int kClientHeight = 5415;
constexpr int kVariableKeyGap = 100;

// The keypad's control arrays and the handler that serves each.
struct KeyArray {
  const char* name;
  int first;
  int last;
  void (Form2::*click)(int index);
};

// Each range is inclusive, so "command" covers the digits 0 to 9 and the point key 10.
const std::array kKeyArrays = {
    KeyArray{"command", 0, 10, &Form2::command_Click},
    KeyArray{"para", kOpMultiply, kOpPowerEnd, &Form2::para_Click},
    KeyArray{"func", kFnSin, kFnTanh, &Form2::func_Click},
};

}  // namespace

Form2::Form2(Program& program)
    : DesignedWindow(nullptr, "Form2", QStringLiteral("ザルクス＜組み立て部＞"), kClientWidth,
                     kClientHeight),
      program_(program),
      keypad_(program.session(), *this) {
  build_design();
  build_menus();
  Form_Load();
  connect_handlers();
  connect_keyboard();
  set_keyboard_tips();
}

Form2::~Form2() = default;

void Form2::Form_Load() {
  keypad_.start();

  // Index 0 of atai_ and action_ is never filled, so atai(0) and action(0) throw.
  atai_[1] = &find_element<QLabel>(*this, "atai", 1);
  action_[1] = &find_element<QLabel>(*this, "action", 1);
  // Labels 2 to kMaxTerms are created from index 1 of their array. A created control that is not a
  // QLabel stops construction with logic_error.
  for (int i = 2; i <= kMaxTerms; ++i) {
    action_[i] = qobject_cast<QLabel*>(platform::create_element(client_, "action", 1, i));
    atai_[i] = qobject_cast<QLabel*>(platform::create_element(client_, "atai", 1, i));
    if (action_[i] == nullptr || atai_[i] == nullptr) {
      throw std::logic_error("term and operator labels must be labels");
    }
  }
  // Raising term 1 puts it back above the labels just created.
  atai(1).raise();

  // Each new variable key sits right of the one before, at the same top. For example, kou(0) at
  // left 240 and width 375 gives kou(1) a left of 240 + 375 + 100 = 715.
  for (int i = 1; i < kVarSlots; ++i) {
    const QWidget& previous = kou_[i - 1];
    QWidget* key = platform::create_element(client_, "kou", 0, i);
    platform::move_twips(
        key, platform::left_twips(&previous) + platform::width_twips(&previous) + kVariableKeyGap,
        platform::top_twips(&previous));
    key->show();
    key->raise();
  }
}

void Form2::connect_handlers() {
  for (const KeyArray& keys : kKeyArrays) {
    for (int i = keys.first; i <= keys.last; ++i) {
      // The index is captured by value, so each button reports its own index to the array's
      // handler.
      connect(&element<QPushButton>(keys.name, i), &QPushButton::clicked, this,
              [this, click = keys.click, i] { (this->*click)(i); });
    }
  }
  connect(&*Command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
  connect(&*Command5_, &QPushButton::clicked, this, &Form2::Command5_Click);
  connect_variable_keys();
  connect_commit_handlers();
}

void Form2::closeEvent(QCloseEvent* event) {
  // The window keeps its state and is shown again unchanged.
  event->ignore();
  hide();
}

Module1& Form2::record() {
  return program_.record();
}

QLabel& Form2::atai(int index) const {
  // at() throws for an index of kCells or more, and the null check covers slots that were never
  // filled.
  QLabel* label = atai_.at(static_cast<std::size_t>(index));
  if (label == nullptr) throw std::out_of_range("no term label " + std::to_string(index));
  return *label;
}

QLabel& Form2::action(int index) const {
  QLabel* label = action_.at(static_cast<std::size_t>(index));
  if (label == nullptr) throw std::out_of_range("no operator label " + std::to_string(index));
  return *label;
}

void Form2::show_term_text(int index) {
  atai(index).setText(keypad_.term_text(index));
  // Every redraw of a term rechecks which keys the expression enables.
  atai_Change(index);
}

void Form2::show_operator_text(int index) {
  action(index).setText(keypad_.operator_text(index));
}

void Form2::size_term(int index, double points) {
  platform::set_designed_points(atai(index), points);
}

void Form2::size_operator(int index, double points) {
  platform::set_designed_points(action(index), points);
}

void Form2::bring_first_term_forward() {
  atai(1).raise();
}

QString Form2::digits() const {
  return program_.session().digits();
}

void Form2::show_digits() {
  Label6_->setText(digits());  // the designed hidden label shows them too
}

void Form2::show_number_keys() {
  Frame2_->setEnabled(keypad_.number_keys_enabled());
}

void Form2::command_Click(int index) {
  keypad_.digit_key(index);
}

// Only term 1 decides: "一つ戻る" and "変数" are enabled once it has any text.
void Form2::atai_Change(int /*index*/) {
  const bool expression_started = !term_text(1).isEmpty();
  Command5_->setEnabled(expression_started);
  Command4_->setEnabled(expression_started);
}

void Form2::Command1_Click() {
  keypad_.clear();
}

void Form2::Command5_Click() {
  keypad_.step_back();
}

void Form2::read_kept_buffers_again(const std::function<void(Side&)>& read_again) {
  keypad_.read_kept_buffers_again(read_again);
}

void Form2::para_Click(int index) {
  keypad_.operator_key(index);
}

void Form2::func_Click(int index) {
  keypad_.function_key(index);
}

QString Form2::finished_expression_text() {
  return keypad_.finished_expression_text();
}

}  // namespace zarukusu
