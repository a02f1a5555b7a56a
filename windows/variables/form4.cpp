#include "windows/variables/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "engine/module1.h"
#include "platform/enter_moves_on.h"
#include "platform/events.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/zoom.h"
#include "windows/assembly/form2.h"
#include "windows/messages.h"
#include "windows/mode_numbers.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

constexpr int kClientWidth = 3375;
constexpr int kClientHeight = 1860;
// Where the window opens, from the assembly window's top left corner.
constexpr int kOffsetLeft = 1150;
constexpr int kOffsetTop = 1200;

}  // namespace

// A child of the assembly window: kept above it, out of the task bar, and gone with it.
Form4::Form4(Program& program)
    : DesignedWindow(&program.form2(), "Form4", QStringLiteral("変数置換"), kClientWidth,
                     kClientHeight),
      program_(program) {
  build_design();
  Form_Load();
  connect_handlers();
}

Form4::~Form4() = default;

void Form4::Form_Load() {
  Form2& keys = program_.form2();
  const int zoom = platform::zoom_of(keys);
  move(keys.pos() +
       QPoint(platform::twips_to_px(kOffsetLeft, zoom), platform::twips_to_px(kOffsetTop, zoom)));

  expression_text_ = program_.finished_expression_text();
  Label3_->setText(expression_text_);
  value_ = record().calc_result;
}

void Form4::connect_handlers() {
  connect(&*Command1_, &QPushButton::clicked, this, &Form4::Command1_Click);
  watch_key_press(*Text1_, [this](int& key_ascii) { Text1_KeyPress(key_ascii); });
}

void Form4::Command1_Click() {
  Module1& r = record();
  // The slots may have filled up through the settings window while this one stood open.
  const int v = r.var_count;
  if (v < 0 || v >= kVarSlots) {
    texts::show(texts::kNoMoreVariables);
    return;
  }
  const auto slot = static_cast<std::size_t>(v);

  // The expression as it stands now: the other windows stay usable while this one is open.
  program_.name_variable(v, Text1_->text());
  // As the mode keeps it now: the mode may have changed while the window stood open.
  r.var_value[slot] = number_kept(r, value_).value_or(std::numeric_limits<double>::quiet_NaN());

  const int terms = std::clamp<int>(r.buffer.term_count, 1, kMaxTerms);
  const bool refers_to_variables =
      std::any_of(r.buffer.term_var.begin() + 1, r.buffer.term_var.begin() + terms + 1,
                  [](std::int16_t link) { return link != 0; });
  if (refers_to_variables) {
    r.var_is_expr[slot] = kTrue;
    r.var_detail[slot] = expression_text_.toStdString();
    for (int i = 1; i <= terms; ++i) {
      const auto t = static_cast<std::size_t>(i);
      r.var_expr[slot].term_value[t] = r.buffer.term_value[t];
      r.var_expr[slot].term_op[t] = r.buffer.term_op[t];
      r.var_expr[slot].term_var[t] = r.buffer.term_var[t];
    }
    r.var_expr[slot].term_count = static_cast<std::uint8_t>(terms);
    const int groups = std::clamp<int>(r.buffer.group_count, 0, kMaxGroups);
    r.var_expr[slot].group_count = static_cast<std::int16_t>(groups);
    for (int k = 1; k <= groups; ++k) {
      const auto g = static_cast<std::size_t>(k);
      r.var_expr[slot].group_func[g] = r.buffer.group_func[g];
      r.var_expr[slot].group_first[g] = r.buffer.group_first[g];
      r.var_expr[slot].group_last[g] = r.buffer.group_last[g];
    }
  } else {
    // A plain value: an expression left in the slot by a variable erased earlier must not
    // recompute it.
    r.var_is_expr[slot] = kFalse;
  }

  accept();
}

void Form4::Text1_KeyPress(int& key_ascii) {
  if (platform::swallow_enter(key_ascii)) Command1_Click();
}

Module1& Form4::record() {
  return program_.record();
}

}  // namespace zarukusu
