// Computing: the unknown from the two sides of the equation, or the right side alone in the
// left-side-fixed mode. The engine computes; this shows what it returns.

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "engine/engine.h"
#include "engine/roots_text.h"
#include "engine/solve_equation.h"
#include "platform/disabled_reason.h"
#include "platform/fitted_text.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

// What a result that is not a finite number shows instead of a number.
const QString kNoResult = QStringLiteral("計算できません");

}  // namespace

QString Form1::value_text(double value, bool precise) {
  // A value that is not a finite number is no answer: it must not look like one.
  if (!std::isfinite(value)) return kNoResult;
  return QString::fromStdString(value_to_text(value, precise));
}

QString Form1::shown_value(double value) const {
  return value_text(value, program_.precise());
}

void Form1::connect_compute_handlers() {
  connect(&*Command2_, &QPushButton::clicked, this, &Form1::Command2_Click);
  platform::explain_when_disabled(*Command2_, [this] {
    return program_.left_fixed()
               ? QStringLiteral("左辺を固定しているあいだは、「右辺」で右辺の値を計算します")
               : QStringLiteral("先に「変数選択」で求める変数を選んでください");
  });
}

void Form1::compute_right_side() {
  Module1& m = program_.record();
  roots_note_.clear();
  found_no_solution_ = false;
  const EvaluationResult result = evaluate_side(m, m.right, program_.messages());
  // A value reached around an error is no result.
  answered_ = result.has_value();
  answer_value_ = result.value;
  show_answer(answered_ ? shown_value(result.value) : kNoResult);
}

void Form1::Command2_Click() {
  Module1& m = program_.record();
  roots_note_.clear();
  found_no_solution_ = false;
  answered_ = false;

  const int unknown = offered_unknown();
  // Without a defined variable there is nothing to compute.
  if (unknown < 0 || unknown >= kVarSlots) return;

  if (m.var_value[unknown] != 0) {
    answer_value_ = m.var_value[unknown];
    show_answer(shown_value(m.var_value[unknown]));
    answered_ = std::isfinite(m.var_value[unknown]);
    return;
  }
  show_solution(solve_equation(m, unknown, program_.messages()));
}

void Form1::show_solution(const SolveResult& result) {
  switch (result.status) {
    case SolveStatus::kUnknownAbsent:
      return;
    case SolveStatus::kNoSolution:
      // The engine has said so, and the older answer stays.
      found_no_solution_ = true;
      return;
    case SolveStatus::kRefused:
    case SolveStatus::kError:
    case SolveStatus::kNoValue:
    case SolveStatus::kBroken:
      // The engine said why; the answer shows that nothing was computed. A number the engine
      // reached around an error is no result.
      show_answer(kNoResult);
      return;
    case SolveStatus::kSolved:
      break;
  }
  // The history line names the other roots, the tooltip lists them all.
  roots_note_ = QString::fromStdString(other_roots_note(result));
  show_answer(shown_value(result.value), QString::fromStdString(all_roots_text(result)));
  answer_value_ = result.value;
  answered_ = result.has_value();
}

void Form1::show_answer(const QString& text, const QString& roots) {
  answer_text_ = text;
  auto& answer = *Answer_;
  answer.setText(text);
  platform::fit_text(answer);
  // A selection in the old answer must not outlive it: the label would still report the old
  // text's selected part.
  answer.setSelection(0, 0);
  answer.setToolTip(roots);
}

}  // namespace zarukusu
