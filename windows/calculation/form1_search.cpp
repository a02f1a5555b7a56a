// Solving by search: the equations whose shape undoing the operations around one term cannot
// handle (the unknown in several terms, on both sides, in a function inside an exponent, ...).

#include <QLabel>

#include "engine/engine.h"
#include "engine/roots_text.h"
#include "engine/search_solver.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

bool Form1::inversion_solves(int unknown) {
  // With the unknown in another term too, the inversion would count that term with the value 0.
  if (!unknown_in_one_term(unknown)) return false;
  load_side(unknown_side_);
  return inversion_can_solve(program_.record());
}

void Form1::solve_unknown_by_search(int unknown) {
  Module1& m = program_.record();
  const SearchSolution solution =
      solve_by_search(m, program_.messages(), static_cast<std::int16_t>(unknown));
  // Without a root the engine has said so, and the old answer stays.
  found_no_solution_ = !solution.found;
  if (!solution.found) return;
  // The registers as a solve leaves them: the answer is a number.
  m.solve_value = solution.value;
  m.calc_failed = kFalse;
  roots_note_ = QString::fromStdString(other_roots_note(solution));
  show_answer(value_text(solution.value), QString::fromStdString(all_roots_text(solution)));
  answered_ = std::isfinite(solution.value);
}

void Form1::show_answer(const QString& text, const QString& roots) {
  answer_text_ = text;
  auto& answer = *Answer_;
  answer.setText(text);
  // A selection in the old answer must not outlive it: the label would still report the old
  // text's selected part.
  answer.setSelection(0, 0);
  answer.setToolTip(roots);
}

}  // namespace zarukusu
