#include "windows/variables/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "engine/module1.h"
#include "platform/fixed_dialog.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "windows/assembly/form2.h"
#include "windows/program.h"
#include "windows/variables/key_press.h"

namespace zarukusu {

namespace {

constexpr int kClientWidth = 3375;
constexpr int kClientHeight = 1860;
// Where the window opens, from the assembly window's top left corner.
constexpr int kOffsetLeft = 1150;
constexpr int kOffsetTop = 1200;

// A power start is written as "^(" in one line, where the assembly window raises the exponent.
const QString kPowerStartText = QStringLiteral("^(");

}  // namespace

// A child of the assembly window: kept above it, out of the task bar, and gone with it.
Form4::Form4(Program& program)
    : QDialog(&program.form2()), program_(program), client_(new QWidget(this)) {
  setObjectName("Form4");
  setWindowTitle(QStringLiteral("変数置換"));
  platform::make_fixed_dialog(*this, *client_, kClientWidth, kClientHeight);

  build_design();
  Form_Load();
  connect_handlers();
}

Form4::~Form4() = default;

void Form4::Form_Load() {
  Form2& keys = program_.form2();
  move(keys.pos() + QPoint(platform::twips_to_px(kOffsetLeft), platform::twips_to_px(kOffsetTop)));

  const Module1& r = record();
  const int count = std::clamp<int>(r.term_count, 1, kMaxTerms);
  // Nothing follows the current term.
  keys.element<QLabel>("action", count).clear();
  QString written;
  for (int i = 1; i <= count; ++i) {
    written += keys.element<QLabel>("atai", i).text();
    written += r.term_op[static_cast<std::size_t>(i)] == kOpPowerStart
                   ? kPowerStartText
                   : keys.element<QLabel>("action", i).text();
  }
  control<QLabel>("Label3").setText(written);

  value_ = r.calc_result;
}

void Form4::connect_handlers() {
  connect(&control<QPushButton>("Command1"), &QPushButton::clicked, this, &Form4::Command1_Click);
  watch_key_press(control<QLineEdit>("Text1"),
                  [this](int& key_ascii) { Text1_KeyPress(key_ascii); });
}

void Form4::Command1_Click() {
  Module1& r = record();
  // The slots may have filled up through the settings window while this one stood open.
  const int v = r.var_count;
  if (v < 0 || v >= kVarSlots) {
    platform::show_message(QStringLiteral("エラー"),
                           QStringLiteral("変数はこれ以上定義できません"));
    return;
  }
  const auto slot = static_cast<std::size_t>(v);

  // The expression as it stands now: the other windows stay usable while this one is open.
  program_.form2().set_variable_name(v, control<QLineEdit>("Text1").text());
  r.var_value[slot] = value_;

  const int terms = std::clamp<int>(r.term_count, 1, kMaxTerms);
  const bool refers_to_variables =
      std::any_of(r.term_var.begin() + 1, r.term_var.begin() + terms + 1,
                  [](std::int16_t link) { return link != 0; });
  if (refers_to_variables) {
    r.var_is_expr[slot] = kTrue;
    r.var_detail[slot] = control<QLabel>("Label3").text().toStdString();
    for (int i = 1; i <= terms; ++i) {
      const auto t = static_cast<std::size_t>(i);
      r.var_term_value[slot][t] = r.term_value[t];
      r.var_term_op[slot][t] = r.term_op[t];
      r.var_term_var[slot][t] = r.term_var[t];
    }
    r.var_term_count[slot] = static_cast<std::uint8_t>(terms);
    const int groups = std::clamp<int>(r.group_count, 0, kMaxGroups);
    r.var_group_count[slot] = static_cast<std::int16_t>(groups);
    for (int k = 1; k <= groups; ++k) {
      const auto g = static_cast<std::size_t>(k);
      r.var_group_func[slot][g] = r.group_func[g];
      r.var_group_first[slot][g] = r.group_first[g];
      r.var_group_last[slot][g] = r.group_last[g];
    }
  } else {
    // A plain value: an expression left in the slot by a variable erased earlier must not
    // recompute it.
    r.var_is_expr[slot] = kFalse;
  }

  accept();
}

void Form4::Text1_KeyPress(int& key_ascii) {
  if (key_ascii != kKeyEnter) return;
  key_ascii = 0;
  Command1_Click();
}

Module1& Form4::record() {
  return program_.record();
}

}  // namespace zarukusu
