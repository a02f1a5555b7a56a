#include "windows/calculation/last_answer.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/roots_text.h"
#include "engine/solve_equation.h"
#include "windows/mode_numbers.h"

namespace zarukusu {

namespace {

// What a result that is not a finite number shows instead of a number.
const QString kNoResult = QStringLiteral("計算できません");

}  // namespace

QString LastAnswer::value_text(double value, bool precise) {
  // A value that is not a finite number is no answer: it must not look like one.
  if (!std::isfinite(value)) return kNoResult;
  return QString::fromStdString(value_to_text(value, precise));
}

void LastAnswer::start() {
  roots_note_.clear();
  found_no_solution_ = false;
  answered_ = false;
}

void LastAnswer::show(const QString& text, const QString& roots) {
  text_ = text;
  roots_ = roots;
}

void LastAnswer::compute_right_side(Module1& record, Messages& messages) {
  start();
  const EvaluationResult result = evaluate_side(record, record.right, messages);
  // A value reached around an error is no result.
  answered_ = result.has_value();
  value_ = result.value;
  show(answered_ ? value_text(result.value, precise_mode(record)) : kNoResult);
}

bool LastAnswer::compute_unknown(Module1& record, int unknown, Messages& messages) {
  start();
  // Without a defined variable there is nothing to compute.
  if (unknown < 0 || unknown >= kVarSlots) return false;
  const bool precise = precise_mode(record);
  const double known = record.var_value[static_cast<std::size_t>(unknown)];
  if (known != 0) {
    value_ = known;
    show(value_text(known, precise));
    answered_ = std::isfinite(known);
    return true;
  }
  return show_solution(solve_equation(record, unknown, messages), precise);
}

bool LastAnswer::show_solution(const SolveResult& result, bool precise) {
  switch (result.status) {
    case SolveStatus::kUnknownAbsent:
      return false;
    case SolveStatus::kNoSolution:
      // The engine has said so, and the older answer stays.
      found_no_solution_ = true;
      return false;
    case SolveStatus::kRefused:
    case SolveStatus::kError:
    case SolveStatus::kNoValue:
    case SolveStatus::kBroken:
      // The engine said why; the answer shows that nothing was computed. A number the engine
      // reached around an error is no result.
      show(kNoResult);
      return true;
    case SolveStatus::kSolved:
      break;
  }
  // The history line names the other roots, the tooltip lists them all.
  roots_note_ = QString::fromStdString(other_roots_note(result));
  show(value_text(result.value, precise), QString::fromStdString(all_roots_text(result)));
  value_ = result.value;
  answered_ = result.has_value();
  return true;
}

}  // namespace zarukusu
